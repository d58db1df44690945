/*
 * Switches a component on or off and removes it, firing OnEnable and OnDisable only when the
 * component really starts or stops being active.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (destroyScheduled_ || !node_->ActiveInHierarchy()) return;
    enabled ? OnEnable() : OnDisable();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyScheduled_ && node_->ActiveInHierarchy();
}

void Component::Destroy() {
    if (destroyScheduled_) return;
    // Must run before the flag is set, because IsActiveAndEnabled is false from then on and
    // OnDisable would be skipped.
    if (IsActiveAndEnabled()) OnDisable();
    destroyScheduled_ = true;
    MarkDestroyed();
    // In a scene the component stays in its node's list until FlushDestroyed; without one it is
    // freed below.
    if (Scene* scene = node_->GetScene()) {
        scene->ScheduleDestroy(this);
        return;
    }
    OnDestroy();
    auto& list = node_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            list.erase(it);  // deletes this: nothing may follow
            return;
        }
    }
}

}  // namespace engine
