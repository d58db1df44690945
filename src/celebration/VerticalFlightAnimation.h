#pragma once
// The targets fly one after another, in order of height (lowest first with down2up),
// between their places and just beyond an edge of the screen: up from below into their
// places (DownToCenterAnimation, the last arriving at exactly `time`) or from their
// places up and out (CenterToUpAnimation, each parked off screen until it starts).
// Each flight lasts d = time / (m (n - 1) + 1); target j starts m d j in.

#include <vector>

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

enum class VerticalWay { RiseIn, FlyUp };

template <VerticalWay Way>
class VerticalFlightAnimation final : public BaseWinAnimation {
public:
    // Stores the places (read from `pos` now), the whole time in seconds, the overlap
    // factor m (each target starts m of its own flight after the one before), the
    // easing code, `scale` (pixels to the targets' units) and the order.
    VerticalFlightAnimation& Setting(const WinTargets& pos, float time, float delayMultipleOfOneTime, int ease,
                                     float scale, bool down2up);
    VerticalFlightAnimation& Setting(std::vector<engine::Vec3> pos, float time, float delayMultipleOfOneTime, int ease,
                                     float scale, bool down2up);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    std::vector<engine::Vec3> pos;
    float time = 0;
    int ease = 1;
    float delayMultipleOfOneTime = 0;
    bool down2up = true;
    float scale = 1;
};

extern template class VerticalFlightAnimation<VerticalWay::RiseIn>;
extern template class VerticalFlightAnimation<VerticalWay::FlyUp>;
using DownToCenterAnimation = VerticalFlightAnimation<VerticalWay::RiseIn>;
using CenterToUpAnimation = VerticalFlightAnimation<VerticalWay::FlyUp>;

}  // namespace tripeaks
