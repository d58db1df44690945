#pragma once
// The landscape side menu: a strip along the right (or, left-handed, the left) screen
// edge that carries the game buttons; hidden in the portrait layouts.

#include "engine/scene/Component.h"

namespace engine {
class ViewGroup;
}

namespace tripeaks {

class UIManager;

class UILanMenu : public engine::Component {
public:
    // The menu's thickness across the screen edge, layer units.
    static constexpr float kThickness = 200.0f;

    explicit UILanMenu(UIManager& manager) : manager(manager) {}

    // Follows the screen layout from now on.
    void Init();
    void OnLayoutChange(int layout, float scale);

    engine::ViewGroup* cg = nullptr;

    void Awake() override;
    void OnDestroy() override;

private:
    UIManager& manager;
    int layoutToken = 0;
};

}  // namespace tripeaks
