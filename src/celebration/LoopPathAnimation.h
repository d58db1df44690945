#pragma once
// The targets spread evenly over a closed loop: each flies from where it stands into
// its slot within `moveTime`, then travels `loop` times round (a fraction goes that
// part of the loop's length further) within `time`.

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class LoopPathAnimation final : public BaseWinAnimation {
public:
    // Stores the loop (closed by repeating its first point, every point multiplied by
    // `size`) and its cumulative lengths, the travel time, the easing code, the number
    // of circuits and the time to fly into the slots.
    LoopPathAnimation& Setting(const std::vector<engine::Vec3>& path, float time, int ease, float loop, float size,
                               float moveTime);
    LoopPathAnimation& Setting(const WinTargets& path, float time, int ease, float loop, float size, float moveTime);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    std::vector<engine::Vec3> path;
    float time = 0;
    float moveTime = 0;
    int ease = 1;
    float loop = 1;
    float size = 1;
    std::vector<float> lengthNodes;

    // At most this many whole points are added for a fraction of a circuit.
    static constexpr int kMaxExtraPoints = 100;
};

}  // namespace tripeaks
