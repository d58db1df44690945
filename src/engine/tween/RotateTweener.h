#pragma once
// Turns a node's local Euler angles: to absolute angles the shortest way round on each
// axis (Fast), or by angles added about the node's own axes (LocalAxisAdd).

#include "engine/core/Math.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Node;

class RotateTweener final : public Tweener {
public:
    // Fast: `angles` are the end angles; LocalAxisAdd: the turn to add.
    RotateTweener(Node& node, Vec3 angles, RotateMode mode, float duration);

private:
    void Startup() override;
    void Apply(float progress) override;

    Node* node_;
    Vec3 angles_;
    RotateMode mode_;
    Vec3 from_{};
};

}  // namespace engine
