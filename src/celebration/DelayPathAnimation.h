#pragma once
// The targets follow one path, staggered: each jumps to the first point and travels
// the whole path, the last one starting `lastDelay` after the first, so the group ends
// at the time given to Setting.

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class DelayPathAnimation final : public BaseWinAnimation {
public:
    // Stores the path, the travel time per target (`time` - `lastDelay`, never below 0),
    // the spread, the easing code and the repetitions.
    DelayPathAnimation& Setting(std::vector<engine::Vec3> path, float time, float lastDelay, int ease, int loop);
    DelayPathAnimation& Setting(const WinTargets& path, float time, float lastDelay, int ease, int loop);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    std::vector<engine::Vec3> path;
    float time = 0;
    int ease = 1;
    int loop = 1;
    float lastDelay = 0;
};

}  // namespace tripeaks
