/*
 * Builds a sequence in which all targets leave their stored places together and fly outwards to a
 * circle of radius OuterRadius(scale). SetUp parks the nodes at once, and the first step of each
 * part brings its node back.
 */
#include "celebration/CenterToAroundAnimation.h"

#include "celebration/WinAniKit.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tripeaks {

// The places are copied now, because SetUp later moves the nodes.
CenterToAroundAnimation& CenterToAroundAnimation::Setting(const WinTargets& p, float t, int e, float s) {
    return Setting(winani::Positions(p), t, e, s);
}

CenterToAroundAnimation& CenterToAroundAnimation::Setting(std::vector<engine::Vec3> p, float t, int e, float s) {
    pos = std::move(p);
    time = t;
    ease = e;
    scale = s;
    return *this;
}

engine::SequenceHandle CenterToAroundAnimation::SetUp(const WinTargets& targets) {
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    const float radius = winani::OuterRadius(scale);
    for (std::size_t i = 0; i < targets.size() && i < pos.size(); ++i) {
        engine::Node& node = *targets[i];
        const engine::Vec3 outer = winani::Along(pos[i], radius);
        engine::SequenceHandle part = engine::Tween::Sequence();
        // Without this step the flight would begin at the parking place.
        part.Append(winani::Snap(node, pos[i]));
        part.Append(winani::MoveTo(node, outer, time, ease));
        // Inserted at 0, so the parts run side by side, not one after another.
        sequence.Insert(0, part);
        // Out of sight until the sequence places it.
        node.SetLocalPosition(winani::kParking);
    }
    return sequence;
}

}  // namespace tripeaks
