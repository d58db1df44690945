/*
 * Draws one list of random offsets and applies it to every target's own place. The drawing happens
 * in SetUp, before the loop over the targets, so a new SetUp gives a new drift while the targets
 * within it stay in step. Each route ends at the place it started from.
 */
#include "celebration/RandomMoveAnimation.h"

#include <random>

#include "celebration/WinAniKit.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tripeaks {

RandomMoveAnimation& RandomMoveAnimation::Setting(const WinTargets& p, float t, float s, int n, int e) {
    return Setting(winani::Positions(p), t, engine::Vec2{s, s}, n, e);
}

RandomMoveAnimation& RandomMoveAnimation::Setting(std::vector<engine::Vec3> p, float t, engine::Vec2 s, int n, int e) {
    pos = std::move(p);
    time = t;
    size = s;
    points = n;
    ease = e;
    return *this;
}

engine::SequenceHandle RandomMoveAnimation::SetUp(const WinTargets& targets) {
    // A source given through SetRandom must still exist here; the own one keeps its state between
    // calls.
    std::mt19937& source = random ? *random : ownRandom;
    // With a `size` of 400 each offset is 100 to 200 from home on that axis, so no place falls
    // near the centre lines.
    std::uniform_real_distribution<float> part(0.25f, 0.5f);
    std::vector<engine::Vec3> offsets;
    for (int k = 0; k < points; ++k) {
        const float u = part(source);
        const float v = part(source);
        // Quarters in turn: lower left, lower right, upper right, upper left.
        const float sx = (k % 4 == 0 || k % 4 == 3) ? -1.0f : 1.0f;
        const float sy = (k % 4 < 2) ? -1.0f : 1.0f;
        offsets.push_back({sx * u * size.x, sy * v * size.y, 0.0f});
    }
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    for (std::size_t i = 0; i < targets.size() && i < pos.size(); ++i) {
        engine::Node& node = *targets[i];
        node.SetLocalPosition(pos[i]);
        std::vector<engine::Vec3> route;
        route.reserve(offsets.size() + 1);
        for (const engine::Vec3& o : offsets) route.push_back(pos[i] + o);
        // The way home is one more point within `time`; with no random places it is the whole
        // route.
        route.push_back(pos[i]);
        engine::SequenceHandle part = engine::Tween::Sequence();
        part.Append(winani::Snap(node, pos[i]));
        part.Append(engine::Tween::Path(node, std::move(route), time).SetEase(ease));
        sequence.Insert(0, part);
    }
    return sequence;
}

}  // namespace tripeaks
