/*
 * Tracks toggles by weak reference and switches the others off when one comes on. Toggle calls in
 * through Register, Unregister and NotifyOn; the SetIsOn(false) calls made in return do not lead
 * back here, as Toggle reports only switching on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* toggle) {
    for (auto& t : toggles_) {
        if (t.Get() == toggle) return;
    }
    toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Entries whose toggle no longer exists are dropped in the same pass.
    std::erase_if(toggles_, [toggle](const WeakRef<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyOn(Toggle* toggle) {
    auto copy = toggles_;  // listeners of the others may change the group
    for (auto& t : copy) {
        Toggle* other = t.Get();
        if (other && other != toggle && other->IsOn()) other->SetIsOn(false);
    }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& t : toggles_) {
        if (Toggle* toggle = t.Get(); toggle && toggle->IsOn()) on.push_back(toggle);
    }
    return on;
}

void ToggleGroup::Start() {
    if (allowSwitchOff_ || AnyTogglesOn()) return;
    for (auto& t : toggles_) {
        if (Toggle* toggle = t.Get()) {
            toggle->SetIsOn(true);
            return;
        }
    }
}

void ToggleGroup::SetAllTogglesOff() {
    // Listeners run inside the loop and may change the group, so it walks a copy.
    auto copy = toggles_;
    for (auto& t : copy) {
        if (Toggle* toggle = t.Get()) toggle->SetIsOn(false);
    }
}

}  // namespace engine
