#pragma once
// Small pieces every card choreography shares: the snap (a 0.001 s move that makes a
// target jump when that point of its sequence is reached), the parking place far off
// screen, the screen size, safe directions and polyline lengths.

#include <vector>

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace tripeaks::winani {

inline constexpr float kSnapTime = 0.001f;
// Where a target waits, out of sight, until its sequence places it.
inline constexpr engine::Vec3 kParking{99999.0f, 99999.0f, 99999.0f};
// Easing codes the celebrations use (the common easing enumeration).
inline constexpr int kLinear = 1;
inline constexpr int kInSine = 2;
inline constexpr int kInOutQuart = 13;
inline constexpr int kInBack = 26;

// A 0.001 s linear move of `node` to `to`.
engine::TweenHandle Snap(engine::Node& node, engine::Vec3 to);
// A move of `node` to `to` over `seconds` with easing `ease`.
engine::TweenHandle MoveTo(engine::Node& node, engine::Vec3 to, float seconds, int ease);
// The local positions of `targets`, in order.
std::vector<engine::Vec3> Positions(const WinTargets& targets);
// The screen in pixels (1080 x 1920 when there is no screen, as in tests).
engine::Vec2 ScreenSize();
// `p` scaled to length `length`; straight up when `p` has no direction.
engine::Vec3 Along(engine::Vec3 p, float length);
// Cumulative lengths along `points`: 0, |p1 - p0|, ...; one entry per point.
std::vector<float> CumulativeLengths(const std::vector<engine::Vec3>& points);
// The indices 0..n-1 ordered by `keys` (stable insertion sort: equal keys keep their
// given order).
std::vector<std::size_t> SortedOrder(const std::vector<float>& keys, bool ascending);
// Places targets[i] at pos[i] (i < n) and returns the order of the staggered kinds:
// the indices sorted by x (`byX`) or y, stable.
std::vector<std::size_t> PlaceAndSort(const WinTargets& targets, const std::vector<engine::Vec3>& pos, std::size_t n,
                                      bool byX, bool ascending);
// The radius of a circle just outside the screen, in the units `scale` turns pixels into.
float OuterRadius(float scale);
// Moves `node`'s pivot to `pivot` without moving it or its children on screen (its
// position makes up the difference); for a node that is not turned or scaled.
void SetPivotInPlace(engine::Node& node, engine::Vec2 pivot);
// Linear interpolation with the fraction clamped to [0, 1].
engine::Vec3 LerpClamped(engine::Vec3 a, engine::Vec3 b, float t);

}  // namespace tripeaks::winani
