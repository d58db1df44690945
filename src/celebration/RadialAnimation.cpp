/*
 * Computes for each target a point on an outer circle and a straight flight between that point and
 * its figure place. The template argument only swaps the start and the end and picks where the
 * target waits. Each target gets its own small sequence, and these are all inserted at time 0 so
 * they run side by side.
 */
#include "celebration/RadialAnimation.h"

#include "celebration/WinAniKit.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tripeaks {

template <RadialWay Way>
RadialAnimation<Way>& RadialAnimation<Way>::Setting(const WinTargets& p, float t, int e, float s) {
    return Setting(winani::Positions(p), t, e, s);
}

template <RadialWay Way>
RadialAnimation<Way>& RadialAnimation<Way>::Setting(std::vector<engine::Vec3> p, float t, int e, float s) {
    pos = std::move(p);
    time = t;
    ease = e;
    scale = s;
    return *this;
}

template <RadialWay Way>
engine::SequenceHandle RadialAnimation<Way>::SetUp(const WinTargets& targets) {
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    const float radius = winani::OuterRadius(scale);
    for (std::size_t i = 0; i < targets.size() && i < pos.size(); ++i) {
        engine::Node& node = *targets[i];
        const engine::Vec3 outer = winani::Along(pos[i], radius);
        const engine::Vec3 from = Way == RadialWay::In ? outer : pos[i];
        const engine::Vec3 to = Way == RadialWay::In ? pos[i] : outer;
        engine::SequenceHandle part = engine::Tween::Sequence();
        // The snap must come before the move: a target flying out waits at the parking place and
        // would otherwise fly from there.
        part.Append(winani::Snap(node, from));
        part.Append(winani::MoveTo(node, to, time, ease));
        sequence.Insert(0, part);
        // Flying in it waits on the circle; flying out, out of sight until it starts.
        node.SetLocalPosition(Way == RadialWay::In ? outer : winani::kParking);
    }
    return sequence;
}

// Both directions are instantiated here because the header declares them extern and does not hold
// the bodies.
template class RadialAnimation<RadialWay::In>;
template class RadialAnimation<RadialWay::Out>;

}  // namespace tripeaks
