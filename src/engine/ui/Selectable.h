#pragma once
// Base of the controls that react to the pointer (buttons, toggles). A control works
// only while its own flag and every view group above it are interactable. A control
// switched off by its own flag also looks off: the drawer dims it and everything
// below it, so a player never taps a dead control that looks alive.

#include "engine/scene/Component.h"

namespace engine {

class Selectable : public Component {
public:
    // Opacity a control switched off is drawn at (times whatever is above it).
    static constexpr float kDisabledAlpha = 0.4f;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Own flag, enabled, active, and no non-interactable view group above it.
    bool IsInteractable() const;

    // Off for a control that shows its own off state (for example a calendar day);
    // on by default.
    bool DimsWhenOff() const { return dimsWhenOff_; }
    void SetDimsWhenOff(bool on) { dimsWhenOff_ = on; }
    // The opacity the drawer multiplies into this control's subtree: kDisabledAlpha
    // while its own flag is off and it dims, else 1.
    float LookAlpha() const { return !interactable_ && dimsWhenOff_ ? kDisabledAlpha : 1.0f; }

private:
    bool interactable_ = true;
    bool dimsWhenOff_ = true;
};

}  // namespace engine
