#pragma once
// Every target pulses to a uniform scale and back, `loop` times within `time`.

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class ScaleAnimation final : public BaseWinAnimation {
public:
    // Stores the scale, the whole time in seconds, the number of pulses (kept doubled:
    // each pulse is out and back) and the easing code.
    ScaleAnimation& Setting(float scale, float time, int loop, int ease);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    float scale = 1;
    float time = 0;
    int loop = 2;
    int ease = 1;
};

}  // namespace tripeaks
