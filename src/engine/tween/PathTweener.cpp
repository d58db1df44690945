/*
 * Turns the waypoints into a table of running lengths at startup, then maps eased progress to a
 * distance and looks up the segment holding it. Apply relies on Startup having filled the table.
 */
#include "engine/tween/PathTweener.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

PathTweener::PathTweener(Node& node, std::vector<Vec3> waypoints, float duration)
    : Tweener(duration), node_(&node) {
    SetTarget(node);
    if (waypoints.empty()) Log::Error("A path tween needs at least one waypoint; the node stays where it is");
    points_.reserve(waypoints.size() + 1);
    // Slot 0 is a placeholder that Startup overwrites with the node's position.
    points_.push_back({});
    points_.insert(points_.end(), waypoints.begin(), waypoints.end());
    cumulative_.reserve(points_.size());
}

void PathTweener::Startup() {
    points_[0] = node_->LocalPosition();
    if (Relative())
        for (std::size_t i = 1; i < points_.size(); ++i) points_[i] = points_[i] + points_[0];
    cumulative_.clear();
    float length = 0;
    cumulative_.push_back(0);
    for (std::size_t i = 1; i < points_.size(); ++i) {
        length += (points_[i] - points_[i - 1]).Length();
        cumulative_.push_back(length);
    }
}

void PathTweener::Apply(float progress) {
    if (points_.size() < 2) return;
    float e = Eased(progress);
    // Lands exactly on the last waypoint, free of rounding from the interpolation.
    if (e == 1.0f) {
        node_->SetLocalPosition(points_.back());
        return;
    }
    float total = cumulative_.back();
    if (total <= 0) {
        node_->SetLocalPosition(points_.back());
        return;
    }
    float distance = e * total;
    // Curves that overshoot (back, elastic) run on along the first or last segment.
    std::size_t segment = 1;
    while (segment + 1 < points_.size() && distance > cumulative_[segment]) ++segment;
    float segmentLength = cumulative_[segment] - cumulative_[segment - 1];
    // With cumulative lengths 0, 3, 7 and e = 0.5, the distance 3.5 falls in segment 2 at t = 0.5
    // / 4 = 0.125.
    float t = segmentLength > 0 ? (distance - cumulative_[segment - 1]) / segmentLength : 1.0f;
    node_->SetLocalPosition(Lerp(points_[segment - 1], points_[segment], t));
}

}  // namespace engine
