#pragma once
// An on/off switch flipped by a click. In a toggle group, switching one on switches
// the others off, and the one that is on cannot be switched off by a click.

#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    // Sets the value and, when it changes, tells the listeners (and the group).
    void SetIsOn(bool on);
    // Sets the value without telling anyone (restoring stored settings silently).
    void SetIsOnWithoutNotify(bool on);
    Signal<bool>& OnValueChanged() { return onValueChanged_; }

    ToggleGroup* Group() const { return group_.Get(); }
    // Joins a group (null leaves it); joining while on switches the group's others off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEvent& event) override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Apply(bool on, bool notify);

    bool isOn_ = false;
    WeakRef<ToggleGroup> group_;
    Signal<bool> onValueChanged_;
};

}  // namespace engine
