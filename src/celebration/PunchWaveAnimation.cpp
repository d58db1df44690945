/*
 * Builds two opposite waves of rotation punches, each filling half of the whole time. Setting
 * stores the places and timing; SetUp has the targets placed and sorted along one axis, then walks
 * that order forwards and backwards. The axis is a template argument, so one body serves both
 * directions of turning.
 */
#include "celebration/PunchWaveAnimation.h"

#include <algorithm>

#include "celebration/WinAniKit.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tripeaks {

template <PunchAxis Axis>
PunchWaveAnimation<Axis>& PunchWaveAnimation<Axis>::Setting(const WinTargets& p, float t, float m, int e, bool dir) {
    return Setting(winani::Positions(p), t, m, e, dir);
}

template <PunchAxis Axis>
PunchWaveAnimation<Axis>& PunchWaveAnimation<Axis>::Setting(std::vector<engine::Vec3> p, float t, float m, int e,
                                                            bool dir) {
    pos = std::move(p);
    time = t;
    delayMultipleOfOneTime = m;
    ease = e;
    forward = dir;
    return *this;
}

template <PunchAxis Axis>
engine::SequenceHandle PunchWaveAnimation<Axis>::SetUp(const WinTargets& targets) {
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    const std::size_t n = std::min(targets.size(), pos.size());
    // Also keeps n - 1 below from wrapping round, as n is unsigned.
    if (n == 0) return sequence;
    // Left to right is ascending x; top to bottom is descending y. The first wave turns
    // positively when the order is ascending.
    const bool ascending = Axis == PunchAxis::Y ? forward : !forward;
    const std::vector<std::size_t> order = winani::PlaceAndSort(targets, pos, n, Axis == PunchAxis::Y, ascending);
    const float m = delayMultipleOfOneTime;
    // With `time` 2, m 0.5 and 5 targets, d is 2 / 3 / 2 = 0.333; the last target starts at 0.667
    // and ends at 1, just as the returning wave begins.
    const float d = time / (m * static_cast<float>(n - 1) + 1.0f) / 2.0f;
    // The returning wave uses the opposite sign, so each target turns out the other way.
    const float s = ascending ? 1.0f : -1.0f;
    const engine::Vec3 punch = Axis == PunchAxis::Y ? engine::Vec3{0.0f, 180.0f, 0.0f} : engine::Vec3{180.0f, 0.0f, 0.0f};
    for (std::size_t j = 0; j < n; ++j)
        sequence.Insert(m * d * static_cast<float>(j),
                        engine::Tween::PunchRotation(*targets[order[j]], punch * s, d, 1, 1).SetEase(ease));
    // The wave comes back from the target sorted last.
    for (std::size_t k = 0; k < n; ++k)
        sequence.Insert(time / 2.0f + m * d * static_cast<float>(k),
                        engine::Tween::PunchRotation(*targets[order[n - 1 - k]], punch * -s, d, 1, 1).SetEase(ease));
    return sequence;
}

// The template bodies are only in this source file, so both axes must be instantiated here for
// other files to link.
template class PunchWaveAnimation<PunchAxis::X>;
template class PunchWaveAnimation<PunchAxis::Y>;

}  // namespace tripeaks
