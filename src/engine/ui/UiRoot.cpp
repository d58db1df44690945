/*
 * Fits the interface node to the screen: at scale 2, a screen of 1920 by 1080 gives a canvas of
 * 960 by 540.
 */
#include "engine/ui/UiRoot.h"

#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

void UiRoot::SetScale(float scale) {
    // The negated test also refuses NaN, and zero must not reach the division in Apply.
    if (!(scale > 0)) {
        Log::Error("The interface scale must be positive");
        return;
    }
    scale_ = scale;
    if (Screen* screen = Screen::Instance()) Apply(screen->Size());
}

void UiRoot::Apply(Vec2 screenSize) {
    Node& node = GetNode();
    RectData& r = node.Rect();
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    r.pivot = {0.5f, 0.5f};
    r.size = screenSize * (1.f / scale_);
    node.SetLocalScale({scale_, scale_, 1});
    node.SetLocalPosition({0, 0, 0});
}

Vec2 UiRoot::CanvasSize() const { return GetNode().Rect().size; }

}  // namespace engine
