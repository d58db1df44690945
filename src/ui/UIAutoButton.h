#pragma once
// The stop-hint button with its one-time tip bubble. Shown only where the scene wants
// it; the win hides it.

#include "engine/scene/Component.h"

namespace engine {
class ViewGroup;
}

namespace tripeaks {

class UIManager;

class UIAutoButton : public engine::Component {
public:
    explicit UIAutoButton(UIManager& manager) : manager(manager) {}

    // Shows (and a second later offers the tip) or hides the button.
    void Show(bool b);
    // The tip once per installation, while the button takes taps.
    void ShowTip();

    engine::ViewGroup* cg = nullptr;
    engine::ViewGroup* cg_tip = nullptr;

    void Awake() override;
    void Update() override;

private:
    UIManager& manager;
    bool tipShown = false;
};

}  // namespace tripeaks
