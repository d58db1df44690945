#pragma once
// A wave of half turns about the vertical axis runs across the targets (left to right
// with left2right), and a second wave runs back from the last one; each turn springs
// back to where it was.

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class RotateYAnimation final : public BaseWinAnimation {
public:
    // Stores the places (read from `pos` now), the whole time in seconds, the overlap
    // factor m (each target starts m of its own motion after the one before), the
    // easing code and the direction.
    RotateYAnimation& Setting(const WinTargets& pos, float time, float delayMultipleOfOneTime, int ease, bool left2right);
    RotateYAnimation& Setting(std::vector<engine::Vec3> pos, float time, float delayMultipleOfOneTime, int ease, bool left2right);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    std::vector<engine::Vec3> pos;
    float time = 0;
    int ease = 1;
    float delayMultipleOfOneTime = 0;
    bool left2right = true;
};

}  // namespace tripeaks
