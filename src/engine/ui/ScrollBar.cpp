/*
 * Recomputes the handle's anchors, size and position from the scroll view on every late update.
 */
#include "engine/ui/ScrollBar.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void ScrollBar::LateUpdate() {
    ScrollRect* scroll = scroll_.Get();
    Node& track = GetNode();
    Node* handle = track.ChildCount() > 0 ? track.Child(0) : nullptr;
    if (!scroll || !handle) return;
    const float fraction = scroll->VisibleFraction();
    handle->SetActive(fraction < 1);
    if (fraction >= 1) return;
    const float length = RectLayout::Size(track).y;
    // The minimum is capped by the track: on a 30-unit track the low bound is 30, as std::clamp
    // needs it no higher than the upper one.
    const float size = std::clamp(length * fraction, std::min(kMinHandle, length), length);
    RectData& r = handle->Rect();
    r.anchorMin = r.anchorMax = {0.5f, 1.0f};
    r.pivot = {0.5f, 1.0f};
    handle->SetSize({RectLayout::Size(track).x, size});
    handle->SetAnchoredPosition({0, -(length - size) * (1 - scroll->VerticalNormalizedPosition())});
}

}  // namespace engine
