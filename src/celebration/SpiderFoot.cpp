#include "celebration/SpiderFoot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "celebration/WinAniKit.h"
#include "engine/scene/Node.h"

namespace tripeaks {

namespace {
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// The turn from `reference` to `v`, counter-clockwise positive, in (-180, 180]: a
// segment going left and one going right turn opposite ways.
float SignedAngle(engine::Vec3 reference, engine::Vec3 v) {
    if (!(v.Length() > 1e-6f)) return 0.0f;
    return std::atan2(reference.x * v.y - reference.y * v.x, reference.x * v.x + reference.y * v.y) * kDegrees;
}

// `from` turned towards `to` by the fraction `t`, the short way round.
float TurnTowards(float from, float to, float t) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    return from + std::clamp(t, 0.0f, 1.0f) * delta;
}
}  // namespace

SpiderFoot::SpiderFoot(std::vector<engine::Node*> cards, std::vector<engine::Vec3> points, GrowthRate rate,
                       bool reversal, bool left)
    : growthRate(std::move(rate)), paths(std::move(points)), elmengts(std::move(cards)) {
    lengths = winani::CumulativeLengths(paths);
    const engine::Vec3 reference = left ? engine::Vec3{0, -1, 0} : engine::Vec3{0, 1, 0};
    const float half = reversal ? 180.0f : 0.0f;
    angles.push_back(half);
    for (std::size_t k = 0; k + 1 < paths.size(); ++k) angles.push_back(SignedAngle(reference, paths[k] - paths[k + 1]) + half);
}

void SpiderFoot::Stretch(float value) {
    stretch = value;
    UpdatePos();
}

void SpiderFoot::UpdatePos() {
    if (paths.empty()) return;
    const std::size_t m = paths.size();
    const float total = lengths.back();
    const std::size_t n = elmengts.size();
    for (std::size_t i = 0; i < n; ++i) {
        engine::Node* card = elmengts[i];
        if (!card) continue;
        const float g = growthRate ? growthRate(static_cast<float>(i + 1) / static_cast<float>(n))
                                   : static_cast<float>(i + 1) / static_cast<float>(n);
        // The reach stops at the path's ends, whatever the curve and the stretch.
        const float d = std::clamp(g * stretch, 0.0f, 1.0f) * total;
        if (stretch == 0.0f || !(d > 0.0f)) {
            card->SetLocalPosition(paths[0]);
            card->SetLocalEulerAngles({0, 0, angles[0]});
            continue;
        }
        std::size_t j = m - 1;
        while (j > 0 && lengths[j] > d) --j;
        if (j + 1 >= m) {
            card->SetLocalPosition(paths[m - 1]);
            card->SetLocalEulerAngles({0, 0, angles[m - 1]});
            continue;
        }
        const float span = lengths[j + 1] - lengths[j];
        const float u = span > 0 ? (d - lengths[j]) / span : 1.0f;
        card->SetLocalPosition(winani::LerpClamped(paths[j], paths[j + 1], u));
        // The first half of a segment turns from the incoming direction to the
        // segment's own, the second half on towards the next segment's.
        float angle = u <= 0.5f ? TurnTowards(angles[j], angles[j + 1], 2 * u) : angles[j + 1];
        if (u > 0.5f && j + 2 < m) angle = TurnTowards(angles[j + 1], angles[j + 2], 2 * u - 1);
        card->SetLocalEulerAngles({0, 0, angle});
    }
}

}  // namespace tripeaks
