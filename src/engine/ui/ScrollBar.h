#pragma once
// The bar beside a scroll view that shows a list scrolls, and where in it the player
// is: its node is the track, its first child the handle. Each frame the handle takes
// the share of the track that the viewport is of the content and moves from the top
// (list at its top) to the bottom (list at its end). While the whole list fits, the
// handle is hidden.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class ScrollRect;

class ScrollBar : public Component {
public:
    // Shortest handle, layer units, so a long list still has something to see.
    static constexpr float kMinHandle = 40.0f;

    void SetScroll(ScrollRect* scroll) { scroll_ = WeakRef<ScrollRect>(scroll); }
    ScrollRect* Scroll() const { return scroll_.Get(); }

    void LateUpdate() override;

private:
    WeakRef<ScrollRect> scroll_;
};

}  // namespace engine
