#include "engine/tween/RotateTweener.h"

#include "engine/scene/Node.h"
#include "engine/tween/EulerRotation.h"

namespace engine {

RotateTweener::RotateTweener(Node& node, Vec3 angles, RotateMode mode, float duration)
    : Tweener(duration), node_(&node), angles_(angles), mode_(mode) {
    SetTarget(node);
}

void RotateTweener::Startup() {
    from_ = node_->LocalEulerAngles();
    if (mode_ == RotateMode::Fast) {
        // Start from the representation of the current angle that lies within half a
        // turn of the end, so the tween ends exactly on the angles asked for.
        from_ = {angles_.x - EulerRotation::Wrap180(angles_.x - from_.x),
                 angles_.y - EulerRotation::Wrap180(angles_.y - from_.y),
                 angles_.z - EulerRotation::Wrap180(angles_.z - from_.z)};
    }
}

void RotateTweener::Apply(float progress) {
    float e = Eased(progress);
    if (mode_ == RotateMode::Fast)
        node_->SetLocalEulerAngles(Mix(from_, angles_, e));
    else
        node_->SetLocalEulerAngles(EulerRotation::AddLocal(from_, angles_ * e));
}

}  // namespace engine
