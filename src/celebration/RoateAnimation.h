#pragma once
// Every target turns: to absolute angles the short way (mode 0) or by angles added
// about its own axes (mode 3).

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class RoateAnimation final : public BaseWinAnimation {
public:
    static constexpr int kFast = 0;
    static constexpr int kLocalAxisAdd = 3;
    // Stores the angles in degrees, the time in seconds, the easing code and the mode.
    RoateAnimation& Setting(engine::Vec3 eulerAngles, float time, int ease, int rotateMode);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    engine::Vec3 eulerAngles{};
    float time = 0;
    int ease = 1;
    int rotateMode = kFast;
};

}  // namespace tripeaks
