#pragma once
// Moves a node's local position along a polyline: from where it stands when the tween
// starts through each waypoint in turn, with straight segments, at uniform speed along
// the line (the easing curve is applied to the distance travelled). The node is not
// turned along the path.

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Node;

class PathTweener final : public Tweener {
public:
    PathTweener(Node& node, std::vector<Vec3> waypoints, float duration);

    // Total length of the line; known once the tween has started.
    float Length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }

private:
    void Startup() override;
    void Apply(float progress) override;

    Node* node_;
    std::vector<Vec3> points_;       // start point first, then the waypoints
    std::vector<float> cumulative_;  // length from the start to each point
};

}  // namespace engine
