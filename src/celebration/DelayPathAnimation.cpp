/*
 * Sends the targets along one shared path, their starts spread evenly so that they follow each
 * other. Setting splits the whole time into the spread and the travel time, and SetUp gives each
 * target a snap to the first point and a delayed path tween.
 */
#include "celebration/DelayPathAnimation.h"

#include <algorithm>

#include "celebration/WinAniKit.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tripeaks {

DelayPathAnimation& DelayPathAnimation::Setting(std::vector<engine::Vec3> p, float t, float spread, int e, int l) {
    path = std::move(p);
    // A spread longer than the time would give a negative travel.
    time = std::max(0.0f, t - spread);
    lastDelay = spread;
    ease = e;
    loop = l;
    return *this;
}

DelayPathAnimation& DelayPathAnimation::Setting(const WinTargets& p, float t, float spread, int e, int l) {
    return Setting(winani::Positions(p), t, spread, e, l);
}

engine::SequenceHandle DelayPathAnimation::SetUp(const WinTargets& targets) {
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    if (path.empty()) return sequence;
    const std::size_t n = targets.size();
    // The first point is left out because the snap already puts the target there.
    const std::vector<engine::Vec3> route(path.begin() + 1, path.end());
    for (std::size_t i = 0; i < n; ++i) {
        engine::Node& node = *targets[i];
        sequence.Insert(0, winani::Snap(node, path[0]));
        if (route.empty()) continue;
        // A lone target starts with no delay.
        const float start = n > 1 ? lastDelay * static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        // Starts after the snap has ended. A loop count below 1 still gives one pass.
        sequence.Insert(start + winani::kSnapTime, engine::Tween::Path(node, route, time)
                                                       .SetEase(ease)
                                                       .SetLoops(std::max(1, loop), engine::LoopType::Restart));
    }
    return sequence;
}

}  // namespace tripeaks
