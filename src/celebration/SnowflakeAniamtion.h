#pragma once
// Groups of targets run back and forth along separate strokes: the targets are split in
// order into one group per stroke (the last group takes the rest), and each group runs
// `loop` legs, forwards and backwards in turn, staggered by `lastDelay`.

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class SnowflakeAniamtion final : public BaseWinAnimation {
public:
    // Stores the strokes with every point multiplied by `size`, the time of one leg
    // (`time` / `loop`), the stagger, the number of legs and the easing code.
    SnowflakeAniamtion& Setting(const std::vector<std::vector<engine::Vec3>>& _paths, float time, float lastDelay,
                                int loop, float size, int ease);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    std::vector<std::vector<engine::Vec3>> paths;
    float time = 0;
    int ease = 1;
    float lastDelay = 0;
    int loop = 1;
};

}  // namespace tripeaks
