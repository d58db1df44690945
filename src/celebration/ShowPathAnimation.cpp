/*
 * Turns strokes into a running length table and uses it to spread the targets evenly over the
 * drawing. Setting builds the table, and SetUp walks it once, asking Node2PathIndex which stroke a
 * table entry belongs to. SetUp places and hides the targets at once, while the sequence it
 * returns only switches them on.
 */
#include "celebration/ShowPathAnimation.h"

#include "celebration/WinAniKit.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tripeaks {

ShowPathAnimation& ShowPathAnimation::Setting(const std::vector<std::vector<engine::Vec3>>& strokes, float t, float s) {
    paths.clear();
    lengthNodes.assign(1, 0.0f);
    float total = 0;
    for (const std::vector<engine::Vec3>& stroke : strokes) {
        std::vector<engine::Vec3> scaled;
        for (const engine::Vec3& p : stroke) scaled.push_back(p * s);
        for (std::size_t k = 1; k < scaled.size(); ++k) {
            // The total carries on from stroke to stroke, and the jump between two strokes adds no
            // length.
            total += (scaled[k] - scaled[k - 1]).Length();
            lengthNodes.push_back(total);
        }
        paths.push_back(std::move(scaled));
    }
    time = t;
    size = s;
    return *this;
}

ShowPathAnimation& ShowPathAnimation::Setting(const std::vector<WinTargets>& strokes, float t, float s) {
    std::vector<std::vector<engine::Vec3>> points;
    for (const WinTargets& stroke : strokes) points.push_back(winani::Positions(stroke));
    return Setting(points, t, s);
}

std::pair<std::size_t, std::size_t> ShowPathAnimation::Node2PathIndex(std::size_t nodeIndex) const {
    std::size_t before = 0;
    for (std::size_t s = 0; s < paths.size(); ++s) {
        // Each earlier stroke has one point more than it has segments, hence the + s. With strokes
        // of 3 and 4 points, node 3 fails in stroke 0 and gives 3 + 1 - 3 = 1 in stroke 1.
        const std::size_t k = nodeIndex + s - before;
        if (k < paths[s].size()) return {s, k};
        before += paths[s].size();
    }
    return {paths.size(), 0};
}

engine::SequenceHandle ShowPathAnimation::SetUp(const WinTargets& targets) {
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    const std::size_t n = targets.size();
    const float total = lengthNodes.empty() ? 0.0f : lengthNodes.back();
    // The segment (node, node + 1) that holds the place; forward only.
    std::size_t node = 0;
    for (std::size_t t = 0; t < n; ++t) {
        // The last target lands on the very end: length 100 and 4 targets give 25, 50, 75 and 100.
        // These places only grow, so node never has to step back.
        const float at = total * static_cast<float>(t + 1) / static_cast<float>(n);
        while (node + 2 < lengthNodes.size() && lengthNodes[node + 1] < at) ++node;
        engine::Vec3 place{};
        if (lengthNodes.size() >= 2) {
            // The segment ending at node + 1 lies in that node's stroke.
            const auto [stroke, k] = Node2PathIndex(node + 1);
            if (stroke < paths.size() && k >= 1) {
                const std::vector<engine::Vec3>& points = paths[stroke];
                // Two equal neighbouring points give a span of 0, which must not be divided by.
                const float span = lengthNodes[node + 1] - lengthNodes[node];
                place = span > 0 ? winani::LerpClamped(points[k - 1], points[k], (at - lengthNodes[node]) / span)
                                 : points[k];
            }
        } else if (!paths.empty() && !paths[0].empty()) {
            place = paths[0][0];
        }
        engine::Node& card = *targets[t];
        card.SetLocalPosition(place);
        card.SetActive(false);
        // The callback runs later, when the node may be gone, so it holds a weak reference and
        // checks it.
        engine::WeakRef<engine::Node> shown(&card);
        sequence.InsertCallback(time * static_cast<float>(t) / static_cast<float>(n), [shown] {
            if (engine::Node* c = shown.Get()) c->SetActive(true);
        });
    }
    // The drawing takes its whole time, also when the last card shows before the end.
    if (sequence.Duration(false) < time) sequence.AppendInterval(time - sequence.Duration(false));
    return sequence;
}

}  // namespace tripeaks
