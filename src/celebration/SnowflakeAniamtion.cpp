/*
 * Builds one chain of legs per stroke and starts the chains together, so the groups move side by
 * side while each group's legs follow one another. Setting must come first, as without strokes
 * SetUp returns an empty sequence.
 */
#include "celebration/SnowflakeAniamtion.h"

#include <algorithm>

#include "celebration/DelayPathAnimation.h"
#include "engine/tween/Tween.h"

namespace tripeaks {

SnowflakeAniamtion& SnowflakeAniamtion::Setting(const std::vector<std::vector<engine::Vec3>>& strokes, float t,
                                                float spread, int l, float s, int e) {
    paths.clear();
    for (const std::vector<engine::Vec3>& stroke : strokes) {
        std::vector<engine::Vec3> scaled;
        for (const engine::Vec3& p : stroke) scaled.push_back(p * s);
        paths.push_back(std::move(scaled));
    }
    // At least one leg, which also keeps the division below valid.
    loop = std::max(1, l);
    time = t / static_cast<float>(loop);
    lastDelay = spread;
    ease = e;
    return *this;
}

engine::SequenceHandle SnowflakeAniamtion::SetUp(const WinTargets& targets) {
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    const std::size_t strokes = paths.size();
    if (strokes == 0) return sequence;
    // With 52 targets on 6 strokes, five groups get 8 and the last gets 12. With fewer targets
    // than strokes this is 0, and the last stroke takes them all.
    const std::size_t per = targets.size() / strokes;
    for (std::size_t s = 0; s < strokes; ++s) {
        const auto first = targets.begin() + static_cast<std::ptrdiff_t>(s * per);
        const auto end = s + 1 == strokes ? targets.end() : first + static_cast<std::ptrdiff_t>(per);
        const WinTargets group(first, end);
        if (group.empty()) continue;
        std::vector<engine::Vec3> backwards(paths[s].rbegin(), paths[s].rend());
        engine::SequenceHandle legs = engine::Tween::Sequence();
        for (int leg = 0; leg < loop; ++leg) {
            // The stagger is taken out of the leg's time: 6 s in 3 legs is 2 s each, and a stagger
            // of 0.5 leaves 1.5 s for the run.
            DelayPathAnimation run;
            // The DelayPath's own clamp keeps a short leg from running backwards in time.
            run.Setting(leg % 2 == 0 ? paths[s] : backwards, time - lastDelay, lastDelay, ease, 1);
            legs.Append(run.Play(group));
        }
        sequence.Insert(0, legs);
    }
    return sequence;
}

}  // namespace tripeaks
