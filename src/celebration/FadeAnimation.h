#pragma once
// Every image on a target or beneath it fades to one alpha, target i starting
// `delay`·i later; targets without images stay as they are.

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class FadeAnimation final : public BaseWinAnimation {
public:
    // Stores the alpha (0..1), the time in seconds, the easing code and the stagger.
    FadeAnimation& Setting(float value, float time, int ease, float delay);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    float value = 0;
    float time = 0;
    float delay = 0;
    int ease = 1;
};

}  // namespace tripeaks
