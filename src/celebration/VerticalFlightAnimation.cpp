/*
 * Turns stored places into staggered vertical flights, a snap and a timed move per target. Setting
 * only stores its inputs, so it has to run before SetUp, which handles as many targets as there
 * are stored places. SetUp takes the targets in order of height and spaces out their starts. The
 * template parameter picks the direction: RiseIn comes from below the screen, FlyUp leaves above
 * it.
 */
#include "celebration/VerticalFlightAnimation.h"

#include <algorithm>

#include "celebration/WinAniKit.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tripeaks {

template <VerticalWay Way>
VerticalFlightAnimation<Way>& VerticalFlightAnimation<Way>::Setting(const WinTargets& p, float t, float m, int e,
                                                                    float sc, bool up) {
    return Setting(winani::Positions(p), t, m, e, sc, up);
}

template <VerticalWay Way>
VerticalFlightAnimation<Way>& VerticalFlightAnimation<Way>::Setting(std::vector<engine::Vec3> p, float t, float m,
                                                                    int e, float sc, bool up) {
    pos = std::move(p);
    time = t;
    delayMultipleOfOneTime = m;
    ease = e;
    scale = sc;
    down2up = up;
    return *this;
}

template <VerticalWay Way>
engine::SequenceHandle VerticalFlightAnimation<Way>::SetUp(const WinTargets& targets) {
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    const std::size_t n = std::min(targets.size(), pos.size());
    // Leaving here also keeps the unsigned n - 1 below from wrapping round.
    if (n == 0) return sequence;
    const std::vector<std::size_t> order = winani::PlaceAndSort(targets, pos, n, false, down2up);
    const float m = delayMultipleOfOneTime;
    // The n - 1 start offsets plus one flight fill the time: time 0.6, m 0.1 and 52 targets give d
    // = 0.6 / 6.1, about 0.098 s.
    const float d = time / (m * static_cast<float>(n - 1) + 1.0f);
    const float edge = winani::ScreenSize().y * scale / 2.0f + 200.0f;
    for (std::size_t j = 0; j < n; ++j) {
        engine::Node& node = *targets[order[j]];
        const engine::Vec3 p = pos[order[j]];
        const engine::Vec3 from = Way == VerticalWay::RiseIn ? engine::Vec3{p.x, -edge, 0.0f} : p;
        const engine::Vec3 to = Way == VerticalWay::RiseIn ? p : engine::Vec3{p.x, edge, 0.0f};
        sequence.Insert(0, winani::Snap(node, from));
        // kSnapTime lets the snap finish before the first flight takes over the same node.
        sequence.Insert(m * d * static_cast<float>(j) + winani::kSnapTime, winani::MoveTo(node, to, d, ease));
        // Rising in it waits below the screen; flying up, out of sight until it starts.
        node.SetLocalPosition(Way == VerticalWay::RiseIn ? from : winani::kParking);
    }
    return sequence;
}

template class VerticalFlightAnimation<VerticalWay::RiseIn>;
template class VerticalFlightAnimation<VerticalWay::FlyUp>;

}  // namespace tripeaks
