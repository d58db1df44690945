#pragma once
// A leaf of the tween tree: drives one value over its duration with an easing curve.
// Subclasses read their start value in Startup (the first rendered frame) and write
// the value of a progress in Apply.

#include "engine/core/Math.h"
#include "engine/tween/TweenBase.h"

namespace engine {

class Tweener : public TweenBase {
public:
    double LoopDuration() const override { return duration_; }
    Ease GetEase() const { return ease_; }

protected:
    // A negative duration logs an error and counts as 0 (the value jumps to its end).
    explicit Tweener(float duration);

    // Writes the value at `progress` (0..1 through one loop, not yet eased).
    virtual void Apply(float progress) = 0;
    float Eased(float progress) const { return EaseValue(ease_, progress); }
    // Linear mix that lands exactly on `b` at 1 (so finished tweens sit on their end value).
    static float Mix(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
    static Vec3 Mix(Vec3 a, Vec3 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t)}; }

private:
    void RenderContent(double contentTime, const TweenStep& step) final;

    double duration_;
};

}  // namespace engine
