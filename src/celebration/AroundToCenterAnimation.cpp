/*
 * Builds a sequence in which all targets fly in together from a circle of radius
 * OuterRadius(scale) to their stored places, each along the ray through its own place. Setting
 * must come before SetUp, which reads the places it stored.
 */
#include "celebration/AroundToCenterAnimation.h"

#include "celebration/WinAniKit.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tripeaks {

AroundToCenterAnimation& AroundToCenterAnimation::Setting(const WinTargets& p, float t, int e, float s) {
    return Setting(winani::Positions(p), t, e, s);
}

AroundToCenterAnimation& AroundToCenterAnimation::Setting(std::vector<engine::Vec3> p, float t, int e, float s) {
    pos = std::move(p);
    time = t;
    ease = e;
    scale = s;
    return *this;
}

engine::SequenceHandle AroundToCenterAnimation::SetUp(const WinTargets& targets) {
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    const float radius = winani::OuterRadius(scale);
    // Stops at the shorter list, so a target without a place is left alone.
    for (std::size_t i = 0; i < targets.size() && i < pos.size(); ++i) {
        engine::Node& node = *targets[i];
        const engine::Vec3 outer = winani::Along(pos[i], radius);
        engine::SequenceHandle part = engine::Tween::Sequence();
        part.Append(winani::Snap(node, outer));
        // Also moved right now, so it does not show at its old place until the sequence starts.
        node.SetLocalPosition(outer);
        part.Append(winani::MoveTo(node, pos[i], time, ease));
        sequence.Insert(0, part);
    }
    return sequence;
}

}  // namespace tripeaks
