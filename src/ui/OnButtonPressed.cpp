/*
 * Repeats a button's click while the pointer holds it. Pressing sets a flag, Update adds up frame
 * time until the delay has passed and then clicks, and release resets both.
 */
#include "ui/OnButtonPressed.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace tripeaks {

void OnButtonPressed::Awake() { btn = GetNode().GetComponent<engine::Button>(); }

void OnButtonPressed::OnPointerDown(engine::PointerEvent&) { isDown = true; }

void OnButtonPressed::OnPointerUp(engine::PointerEvent&) {
    isDown = false;
    timer = 0;
}

void OnButtonPressed::Update() {
    if (!isDown || !btn) return;
    if (timer > delay) {
        // Checked each frame, so a button that its own click disables stops repeating.
        if (btn->IsInteractable()) btn->OnClick().Invoke();
    } else {
        timer += engine::Engine::Instance().GetTime().DeltaTime();
    }
}

}  // namespace tripeaks
