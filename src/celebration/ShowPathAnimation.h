#pragma once
// The targets appear one by one along a drawing of several strokes: each is hidden at
// its place (evenly spread over the drawing's length, strokes joined without a gap)
// and shown at time·t/n.

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class ShowPathAnimation final : public BaseWinAnimation {
public:
    // Stores the strokes with every point multiplied by `size`, the time in seconds and
    // the cumulative lengths (0, then every segment stroke after stroke).
    ShowPathAnimation& Setting(const std::vector<std::vector<engine::Vec3>>& paths, float time, float size);
    ShowPathAnimation& Setting(const std::vector<WinTargets>& paths, float time, float size);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;
    // The stroke and point that node `nodeIndex` of lengthNodes belongs to.
    std::pair<std::size_t, std::size_t> Node2PathIndex(std::size_t nodeIndex) const;

    std::vector<std::vector<engine::Vec3>> paths;
    float time = 0;
    float size = 1;
    std::vector<float> lengthNodes;
};

}  // namespace tripeaks
