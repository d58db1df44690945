#pragma once
// Keeps exactly one of its toggles on (or at most one, when switching off is allowed).

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    // The toggles of the group that are on (at most one).
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    void SetAllTogglesOff();
    const std::vector<WeakRef<Toggle>>& Toggles() const { return toggles_; }
    // A group that may not be empty switches its first toggle on when none is.
    void Start() override;

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // A toggle of the group came on: the others go off (and say so).
    void NotifyOn(Toggle* toggle);

    std::vector<WeakRef<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine
