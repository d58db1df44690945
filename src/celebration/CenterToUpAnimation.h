#pragma once
// The targets fly one after another from their places up out of the screen, in order of
// height (lowest first with down2up), then wait parked off screen until they start.

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class CenterToUpAnimation final : public BaseWinAnimation {
public:
    // Stores the places (read from `pos` now), the whole time in seconds, the overlap
    // factor m (each target starts m of its own motion after the one before), the
    // easing code, `scale` (pixels to the targets' units) and the order.
    CenterToUpAnimation& Setting(const WinTargets& pos, float time, float delayMultipleOfOneTime, int ease, float scale, bool down2up);
    CenterToUpAnimation& Setting(std::vector<engine::Vec3> pos, float time, float delayMultipleOfOneTime, int ease, float scale, bool down2up);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    std::vector<engine::Vec3> pos;
    float time = 0;
    int ease = 1;
    float delayMultipleOfOneTime = 0;
    bool down2up = true;
    float scale = 1;
};

}  // namespace tripeaks
