#pragma once
// Base of the controls that react to the pointer (buttons, toggles). A control works
// only while its own flag and every view group above it are interactable.

#include "engine/scene/Component.h"

namespace engine {

class Selectable : public Component {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Own flag, enabled, active, and no non-interactable view group above it.
    bool IsInteractable() const;

private:
    bool interactable_ = true;
};

}  // namespace engine
