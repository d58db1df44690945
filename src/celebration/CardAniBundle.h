#pragma once
// Makes a scene object of the celebrations' bundle "cardani" (the win animation
// manager "CardAni", the walking-cards figure "SpiderCardAni") under a layer. The
// bundle is unloaded some seconds later; what was made from it stays.

#include <string>

namespace engine {
class BundleLibrary;
class Node;
}  // namespace engine

namespace tripeaks {

class CardAniBundle {
public:
    static constexpr const char* kBundle = "cardani";
    static constexpr float kUnloadAfter = 10.0f;  // seconds from the load to the unload

    // A copy of template `name` under `layer`, with the celebration components; null
    // when the bundle or the template is missing or broken (the library has then
    // written the error line).
    static engine::Node* Instantiate(engine::BundleLibrary& library, const std::string& name, engine::Node& layer);
};

}  // namespace tripeaks
