#pragma once
// Hold to repeat: while the button is held longer than `delay`, it clicks every frame.

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace tripeaks {

class OnButtonPressed : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

    float delay = 0.2f;
    bool isDown = false;
    float timer = 0;
    engine::Button* btn = nullptr;

    void Awake() override;
    void Update() override;
};

}  // namespace tripeaks
