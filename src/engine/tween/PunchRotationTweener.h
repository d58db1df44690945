#pragma once
// A punch of a node's rotation: it turns out by the punch angles and springs back to
// where it was, swinging past the rest angle with shrinking swings, and ends exactly
// on its start angles.
//
// The swings: max(2, floor(vibrato × duration)) legs; the first leg goes out to the
// full punch, then each leg swings to the other side (scaled by `elasticity`) with the
// strength falling linearly, and the last leg returns to rest. Later legs take longer
// (leg i lasts in proportion to i + 1), like a spring losing energy; each leg is eased
// with the tween's curve.

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Node;

class PunchRotationTweener final : public Tweener {
public:
    // `elasticity` in 0..1 (0: no swing past rest); `vibrato` at least 1.
    PunchRotationTweener(Node& node, Vec3 punch, float duration, int vibrato, float elasticity);

    // The offsets (from the start angles) at the end of each leg; the last is zero.
    const std::vector<Vec3>& Legs() const { return legs_; }

private:
    void Startup() override;
    void Apply(float progress) override;

    Node* node_;
    Vec3 from_{};
    std::vector<Vec3> legs_;
    std::vector<float> legEnds_;  // cumulative progress 0..1 at each leg's end
};

}  // namespace engine
