/*
 * Passes pointer clicks and direct presses through one interactable check to the listeners.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerClick(PointerEvent& /*event*/) { Press(); }

}  // namespace engine
