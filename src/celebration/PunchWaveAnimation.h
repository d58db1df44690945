#pragma once
// A wave of half-turn punches runs over the targets, and a second wave runs back from
// the target sorted last at half time; each punch turns a target out by 180 degrees
// and springs it back. RotateYAnimation turns about the vertical axis, the targets
// ordered by x (left to right when `forward`, its left2right); RotateXAnimation turns
// about the horizontal axis, ordered by y (top to bottom when `forward`, its up2down).
// Each punch lasts d = time / (m (n - 1) + 1) / 2; target j starts m d j in.

#include <vector>

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

enum class PunchAxis { X, Y };

template <PunchAxis Axis>
class PunchWaveAnimation final : public BaseWinAnimation {
public:
    // Stores the places (read from `pos` now), the whole time in seconds, the overlap
    // factor m (each target starts m of its own punch after the one before), the easing
    // code and the direction.
    PunchWaveAnimation& Setting(const WinTargets& pos, float time, float delayMultipleOfOneTime, int ease,
                                bool forward);
    PunchWaveAnimation& Setting(std::vector<engine::Vec3> pos, float time, float delayMultipleOfOneTime, int ease,
                                bool forward);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    std::vector<engine::Vec3> pos;
    float time = 0;
    int ease = 1;
    float delayMultipleOfOneTime = 0;
    bool forward = true;  // left2right (Y) or up2down (X)
};

extern template class PunchWaveAnimation<PunchAxis::X>;
extern template class PunchWaveAnimation<PunchAxis::Y>;
using RotateXAnimation = PunchWaveAnimation<PunchAxis::X>;
using RotateYAnimation = PunchWaveAnimation<PunchAxis::Y>;

}  // namespace tripeaks
