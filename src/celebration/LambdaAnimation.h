#pragma once
// One float tween from getter() to `endValue`, driving `setter`; the targets are not used.

#include <functional>

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class LambdaAnimation final : public BaseWinAnimation {
public:
    // Stores the getter, the setter, the end value and the time in seconds.
    LambdaAnimation& Setting(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                             float time);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    float endValue = 0;
    float time = 0;
    std::function<float()> getter;
    std::function<void(float)> setter;
};

}  // namespace tripeaks
