#pragma once
// Every target flies at once along the ray from the centre through its own figure
// place, between that place and a circle just outside the screen (radius
// sqrt((scale W)^2 + (scale H)^2) / 2 + 200): in from the circle (AroundToCenterAnimation)
// or out to it (CenterToAroundAnimation, which parks each target off screen until its
// flight starts). A place at the centre has no ray; it flies straight up.

#include <vector>

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

enum class RadialWay { In, Out };

template <RadialWay Way>
class RadialAnimation final : public BaseWinAnimation {
public:
    // Stores the figure places (read from `pos` now), the time in seconds, the easing
    // code and `scale` (screen pixels to the targets' units).
    RadialAnimation& Setting(const WinTargets& pos, float time, int ease, float scale);
    RadialAnimation& Setting(std::vector<engine::Vec3> pos, float time, int ease, float scale);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    float time = 0;
    int ease = 1;
    std::vector<engine::Vec3> pos;
    float scale = 1;
};

extern template class RadialAnimation<RadialWay::In>;
extern template class RadialAnimation<RadialWay::Out>;
using AroundToCenterAnimation = RadialAnimation<RadialWay::In>;
using CenterToAroundAnimation = RadialAnimation<RadialWay::Out>;

}  // namespace tripeaks
