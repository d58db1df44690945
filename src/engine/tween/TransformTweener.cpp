/*
 * Captures the position or scale at startup and mixes towards the end value, axis by axis.
 */
#include "engine/tween/TransformTweener.h"

#include "engine/scene/Node.h"

namespace engine {

TransformTweener::TransformTweener(Node& node, Property property, Vec3 to, std::uint8_t axes, float duration)
    : Tweener(duration), node_(&node), property_(property), to_(to), axes_(axes) {
    SetTarget(node);
}

void TransformTweener::Startup() {
    from_ = property_ == Property::Position ? node_->LocalPosition() : node_->LocalScale();
    // The offset becomes an absolute end once, at startup: from 10, a relative 5 ends at 15.
    if (Relative()) to_ = from_ + to_;
}

void TransformTweener::Apply(float progress) {
    float e = Eased(progress);
    // Read afresh so that axes outside the mask keep what others wrote since the last frame.
    Vec3 value = property_ == Property::Position ? node_->LocalPosition() : node_->LocalScale();
    if (axes_ & AxisX) value.x = Mix(from_.x, to_.x, e);
    if (axes_ & AxisY) value.y = Mix(from_.y, to_.y, e);
    if (axes_ & AxisZ) value.z = Mix(from_.z, to_.z, e);
    if (property_ == Property::Position)
        node_->SetLocalPosition(value);
    else
        node_->SetLocalScale(value);
}

}  // namespace engine
