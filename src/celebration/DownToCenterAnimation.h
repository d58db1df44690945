#pragma once
// The targets rise one after another from below the screen into their places, in order
// of height (lowest first with down2up), the last arriving at exactly `time`.

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class DownToCenterAnimation final : public BaseWinAnimation {
public:
    // Stores the places (read from `pos` now), the whole time in seconds, the overlap
    // factor m (each target starts m of its own motion after the one before), the
    // easing code, `scale` (pixels to the targets' units) and the order.
    DownToCenterAnimation& Setting(const WinTargets& pos, float time, float delayMultipleOfOneTime, int ease, float scale, bool down2up);
    DownToCenterAnimation& Setting(std::vector<engine::Vec3> pos, float time, float delayMultipleOfOneTime, int ease, float scale, bool down2up);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    std::vector<engine::Vec3> pos;
    float time = 0;
    int ease = 1;
    bool down2up = true;
    float delayMultipleOfOneTime = 0;
    float scale = 1;
};

}  // namespace tripeaks
