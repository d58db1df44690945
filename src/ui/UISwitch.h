#pragma once
// The picture of an on/off switch: whenever its toggle changes, its image shows the
// "on" or the "off" picture. Our toggles have no pressed-state picture, so the
// templates name both pictures and the panel hands them over.

#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class Toggle;
}  // namespace engine

namespace tripeaks {

class UISwitch : public engine::Component {
public:
    // Follows `toggle` with `image` (neither owned; both live in this node's subtree).
    // A null `off` keeps the image's current picture as the off picture.
    void Setup(engine::Toggle& toggle, engine::Image& image, std::shared_ptr<engine::Sprite> on,
               std::shared_ptr<engine::Sprite> off);
    // Shows the picture for the toggle's current value (after a silent change).
    void Refresh();

    engine::Image* image = nullptr;
    std::shared_ptr<engine::Sprite> on, off;

    void OnDestroy() override;

private:
    engine::WeakRef<engine::Toggle> toggle;
    int listener = 0;
};

}  // namespace tripeaks
