#pragma once
// Target i jumps to its start point and follows the stored path offsets from there.

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class MoveAnimation final : public BaseWinAnimation {
public:
    // Start points and a path as points: the path is kept as offsets from its first
    // point (path[k+1] - path[0]). Start points as targets and a path as points: the
    // path is kept as it is, as offsets. Both as targets: as for points.
    MoveAnimation& Setting(std::vector<engine::Vec3> pos, const std::vector<engine::Vec3>& _path, float time, int ease);
    MoveAnimation& Setting(const WinTargets& pos, std::vector<engine::Vec3> _path, float time, int ease);
    MoveAnimation& Setting(const WinTargets& pos, const WinTargets& _path, float time, int ease);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    std::vector<engine::Vec3> pos;
    std::vector<engine::Vec3> path;
    float time = 0;
    int ease = 1;
};

}  // namespace tripeaks
