/*
 * Clicks and both setters meet in Apply, which stores the value, then informs the group, then the
 * listeners, so listeners run after the group has switched its other toggles off.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Apply(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::Apply(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    if (on) {
        if (ToggleGroup* group = group_.Get()) group->NotifyOn(this);
    }
    if (notify) onValueChanged_.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving the old group first keeps that group from switching this toggle off later.
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = group;
    if (group) {
        group->Register(this);
        if (isOn_) group->NotifyOn(this);
    }
}

void Toggle::OnPointerClick(PointerEvent& /*event*/) {
    if (!IsInteractable()) return;
    ToggleGroup* group = group_.Get();
    // The one toggle that is on stays on: a group always has one selected.
    if (isOn_ && group && !group->AllowSwitchOff()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->Unregister(this);
}

}  // namespace engine
