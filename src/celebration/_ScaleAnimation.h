#pragma once
// Every target scales to one 3-vector scale.

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class _ScaleAnimation final : public BaseWinAnimation {
public:
    // Stores the scale, the time in seconds and the easing code.
    _ScaleAnimation& Setting(engine::Vec3 scale, float time, int ease);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    engine::Vec3 scale = engine::Vec3::One();
    float time = 0;
    int ease = 1;
};

}  // namespace tripeaks
