/*
 * Turns a list of points into a closed loop and sends the targets round it from evenly spaced
 * slots. Setting prepares the closed path and its running lengths, and SetUp relies on the two
 * having matching indices. For each target SetUp finds the slot by distance, lists the points to
 * pass, and queues a flight to the slot followed by the trip.
 */
#include "celebration/LoopPathAnimation.h"

#include <cmath>

#include "celebration/WinAniKit.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tripeaks {

LoopPathAnimation& LoopPathAnimation::Setting(const std::vector<engine::Vec3>& p, float t, int e, float l, float s,
                                              float move) {
    path.clear();
    for (const engine::Vec3& point : p) path.push_back(point * s);
    if (!p.empty()) path.push_back(p.front() * s);
    // Measured after scaling and closing, so the lengths are in the same units as the path and
    // include the closing side.
    lengthNodes = winani::CumulativeLengths(path);
    time = t;
    ease = e;
    loop = l;
    size = s;
    moveTime = move;
    return *this;
}

LoopPathAnimation& LoopPathAnimation::Setting(const WinTargets& p, float t, int e, float l, float s, float move) {
    return Setting(winani::Positions(p), t, e, l, s, move);
}

engine::SequenceHandle LoopPathAnimation::SetUp(const WinTargets& targets) {
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    if (path.empty()) return sequence;
    const std::size_t last = path.size() - 1;
    const float total = lengthNodes.back();
    const std::size_t n = targets.size();
    // A `loop` of 2.25 gives 2 whole circuits and a fraction of 0.25; a negative one counts as 0.
    const float whole = std::floor(std::max(0.0f, loop));
    const float fraction = std::max(0.0f, loop) - whole;
    // Segment (j - 1, j) holds the slot; the search only moves forward.
    std::size_t j = 1;
    for (std::size_t t = 0; t < n; ++t) {
        engine::Node& node = *targets[t];
        // With 4 targets on a loop 400 long the slots lie at 100, 200, 300 and 400, the last being
        // the closing point.
        const float at = total * static_cast<float>(t + 1) / static_cast<float>(n);
        engine::Vec3 slot = path[0];
        if (last >= 1 && total > 0) {
            while (j < last && lengthNodes[j] < at) ++j;
            const float span = lengthNodes[j] - lengthNodes[j - 1];
            // A segment of no length would divide by zero, so its end point is taken.
            slot = span > 0 ? winani::LerpClamped(path[j - 1], path[j], (at - lengthNodes[j - 1]) / span) : path[j];
        }
        std::vector<engine::Vec3> route;
        if (last >= 1 && total > 0) {
            for (int circuit = 0; circuit < static_cast<int>(whole); ++circuit) {
                for (std::size_t k = j; k <= last; ++k) route.push_back(path[k]);
                // Starts at 1 because path[0] equals path[last], which was just added.
                for (std::size_t k = 1; k < j; ++k) route.push_back(path[k]);
                route.push_back(slot);
            }
            if (fraction > 0) {
                // On a square of side 100, a slot at 100 and a fraction of 0.375 leave 150 to go:
                // path[1] and path[2] are added, then the point halfway to path[3].
                float remaining = fraction * total;
                float position = at;
                std::size_t next = j;
                for (int added = 0; added < kMaxExtraPoints; ++added) {
                    const float gap = lengthNodes[next] - position;
                    if (remaining < gap) break;
                    route.push_back(path[next]);
                    remaining -= gap;
                    position = lengthNodes[next];
                    // Past the closing point, distance restarts at 0 on the first segment.
                    if (++next > last) {
                        next = 1;
                        position = 0;
                    }
                }
                const float span = lengthNodes[next] - lengthNodes[next - 1];
                const float u = span > 0 ? (position + remaining - lengthNodes[next - 1]) / span : 1.0f;
                route.push_back(winani::LerpClamped(path[next - 1], path[next], u));
            }
        }
        // From where it stands into its slot, then round the loop.
        sequence.Insert(0, winani::MoveTo(node, slot, moveTime, ease));
        // Circuits and fraction share one tween of `time`, so more circuits mean faster travel.
        if (!route.empty()) sequence.Insert(moveTime, engine::Tween::Path(node, std::move(route), time).SetEase(ease));
    }
    return sequence;
}

}  // namespace tripeaks
