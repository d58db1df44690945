#pragma once
// Every target flies at once from its figure place out along the ray from the centre to
// a circle just outside the screen, and waits parked off screen until it starts.

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class CenterToAroundAnimation final : public BaseWinAnimation {
public:
    // Stores the figure places (read from `pos` now), the time in seconds, the easing
    // code and `scale` (screen pixels to the targets' units).
    CenterToAroundAnimation& Setting(const WinTargets& pos, float time, int ease, float scale);
    CenterToAroundAnimation& Setting(std::vector<engine::Vec3> pos, float time, int ease, float scale);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    float time = 0;
    int ease = 1;
    std::vector<engine::Vec3> pos;
    float scale = 1;
};

}  // namespace tripeaks
