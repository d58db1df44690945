#pragma once
// Marks the root of the interface layer. Its units are screen pixels divided by the
// layout scale: the node is scaled by `scale` and its rectangle kept at screen size
// divided by it, centred on the screen, so anchors stretch to the screen's edges.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class UiRoot : public Component {
public:
    float Scale() const { return scale_; }
    // Screen pixels per layer unit (set by the adaptive layout); must be positive.
    void SetScale(float scale);
    // Applies the scale to the node for a screen of that size (called each frame by
    // the drawer and the input, and at once by SetScale).
    void Apply(Vec2 screenSize);
    // The interface canvas size in layer units.
    Vec2 CanvasSize() const;

private:
    float scale_ = 1;
};

}  // namespace engine
