/*
 * Lays out the swing legs and their end times in the constructor; Apply finds the leg for the raw
 * progress and eases within it. Offsets are added to the angles read at startup, so the zero last
 * leg restores them.
 */
#include "engine/tween/PunchRotationTweener.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

PunchRotationTweener::PunchRotationTweener(Node& node, Vec3 punch, float duration, int vibrato, float elasticity)
    : Tweener(duration), node_(&node) {
    SetTarget(node);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    vibrato = std::max(1, vibrato);
    // Vibrato 10 over 0.5 s gives 5 legs. With elasticity 1 they reach 1, -0.8, 0.6, -0.4 and 0
    // times the punch.
    int legs = std::max(2, static_cast<int>(std::floor(static_cast<float>(vibrato) * std::max(0.0f, duration))));
    legs_.reserve(static_cast<std::size_t>(legs));
    legEnds_.reserve(static_cast<std::size_t>(legs));
    float weightSum = 0;
    for (int i = 0; i < legs; ++i) weightSum += static_cast<float>(i + 1);
    float cumulative = 0;
    for (int i = 0; i < legs; ++i) {
        float strength = 1.0f - static_cast<float>(i) / static_cast<float>(legs);
        Vec3 to{};
        if (i == 0)
            to = punch;
        else if (i < legs - 1)
            to = (i % 2 == 1) ? punch * (-strength * elasticity) : punch * strength;
        legs_.push_back(to);
        cumulative += static_cast<float>(i + 1) / weightSum;
        // For 5 legs the ends are 1/15, 3/15, 6/15, 10/15 and exactly 1, whatever the rounding of
        // the sum.
        legEnds_.push_back(i == legs - 1 ? 1.0f : cumulative);
    }
}

void PunchRotationTweener::Startup() { from_ = node_->LocalEulerAngles(); }

void PunchRotationTweener::Apply(float progress) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    std::size_t leg = 0;
    while (leg + 1 < legEnds_.size() && progress > legEnds_[leg]) ++leg;
    float legStart = leg == 0 ? 0.0f : legEnds_[leg - 1];
    float span = legEnds_[leg] - legStart;
    float local = span > 0 ? (progress - legStart) / span : 1.0f;
    Vec3 a = leg == 0 ? Vec3{} : legs_[leg - 1];
    Vec3 offset = Mix(a, legs_[leg], Eased(local));
    node_->SetLocalEulerAngles(from_ + offset);
}

}  // namespace engine
