#pragma once
// The toast: a short message that shows at once and fades out over its last half
// second. A second message while one shows replaces the text and restarts the time.

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
class ViewGroup;
}  // namespace engine

namespace tripeaks {

class UIMessage : public engine::Component {
public:
    // Shows `message` for `time` seconds.
    void Show(const std::string& message, float time);
    bool Showing() const { return timer > 0; }

    engine::ViewGroup* cg = nullptr;
    engine::Text* text = nullptr;
    float timer = 0;

    void Awake() override;
    void Update() override;
};

}  // namespace tripeaks
