#pragma once
// A button: a click (pointer released inside after going down on it, with no drag in
// between) calls every onClick listener, only while the button is interactable.

#include "engine/input/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<>& OnClick() { return onClick_; }
    // Runs the click as the pointer would (nothing when not interactable).
    void Press();

    void OnPointerClick(PointerEvent& event) override;

private:
    Signal<> onClick_;
};

}  // namespace engine
