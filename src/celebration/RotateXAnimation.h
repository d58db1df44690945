#pragma once
// A wave of half turns about the horizontal axis runs over the targets (top to bottom
// with up2down), and a second wave runs back from the last one; each turn springs back.

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class RotateXAnimation final : public BaseWinAnimation {
public:
    // Stores the places (read from `pos` now), the whole time in seconds, the overlap
    // factor m (each target starts m of its own motion after the one before), the
    // easing code and the direction.
    RotateXAnimation& Setting(const WinTargets& pos, float time, float delayMultipleOfOneTime, int ease, bool up2down);
    RotateXAnimation& Setting(std::vector<engine::Vec3> pos, float time, float delayMultipleOfOneTime, int ease, bool up2down);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    std::vector<engine::Vec3> pos;
    float time = 0;
    int ease = 1;
    float delayMultipleOfOneTime = 0;
    bool up2down = true;
};

}  // namespace tripeaks
