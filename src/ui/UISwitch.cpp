/*
 * Keeps an image in step with a toggle by listening to its changes.
 */
#include "ui/UISwitch.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace tripeaks {

void UISwitch::Setup(engine::Toggle& t, engine::Image& picture, std::shared_ptr<engine::Sprite> onPicture,
                     std::shared_ptr<engine::Sprite> offPicture) {
    // A second Setup leaves the old toggle first, or its changes would go on calling Refresh.
    if (engine::Toggle* old = toggle.Get()) old->OnValueChanged().RemoveListener(listener);
    toggle = &t;
    image = &picture;
    on = std::move(onPicture);
    // The fallback is read before Refresh replaces the image's picture.
    off = offPicture ? std::move(offPicture) : picture.GetSprite();
    listener = t.OnValueChanged().AddListener([this](bool) { Refresh(); });
    Refresh();
}

void UISwitch::Refresh() {
    if (engine::Toggle* t = toggle.Get(); t && image) image->SetSprite(t->IsOn() ? on : off);
}

void UISwitch::OnDestroy() {
    // The weak reference gives null if the toggle went first.
    if (engine::Toggle* t = toggle.Get()) t->OnValueChanged().RemoveListener(listener);
    toggle = {};
}

}  // namespace tripeaks
