/*
 * Sends each target along the same shape of path from its own start point. The Setting overloads
 * reduce their input to start points and offsets, and SetUp adds the two together per target.
 * Targets beyond the number of start points are left alone.
 */
#include "celebration/MoveAnimation.h"

#include "celebration/WinAniKit.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tripeaks {

namespace {
// Points (10,0), (30,0), (30,20) become offsets (20,0), (20,20); fewer than two points give none.
std::vector<engine::Vec3> Offsets(const std::vector<engine::Vec3>& points) {
    std::vector<engine::Vec3> out;
    for (std::size_t k = 1; k < points.size(); ++k) out.push_back(points[k] - points[0]);
    return out;
}
}  // namespace

MoveAnimation& MoveAnimation::Setting(std::vector<engine::Vec3> p, const std::vector<engine::Vec3>& route, float t,
                                      int e) {
    pos = std::move(p);
    path = Offsets(route);
    time = t;
    ease = e;
    return *this;
}

MoveAnimation& MoveAnimation::Setting(const WinTargets& p, std::vector<engine::Vec3> offsets, float t, int e) {
    pos = winani::Positions(p);
    path = std::move(offsets);
    time = t;
    ease = e;
    return *this;
}

MoveAnimation& MoveAnimation::Setting(const WinTargets& p, const WinTargets& route, float t, int e) {
    return Setting(winani::Positions(p), winani::Positions(route), t, e);
}

engine::SequenceHandle MoveAnimation::SetUp(const WinTargets& targets) {
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    for (std::size_t i = 0; i < targets.size() && i < pos.size(); ++i) {
        engine::Node& node = *targets[i];
        sequence.Insert(0, winani::Snap(node, pos[i]));
        // Without offsets the target only jumps to its start point.
        if (path.empty()) continue;
        std::vector<engine::Vec3> route;
        route.reserve(path.size());
        for (const engine::Vec3& o : path) route.push_back(pos[i] + o);
        // Starts once the snap's time is over, so the path sets out from pos[i].
        sequence.Insert(winani::kSnapTime, engine::Tween::Path(node, std::move(route), time).SetEase(ease));
    }
    return sequence;
}

}  // namespace tripeaks
