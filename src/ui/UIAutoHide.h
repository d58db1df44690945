#pragma once
// An element that shows itself on request and deactivates itself `timer` seconds later.

#include "engine/scene/Component.h"

namespace tripeaks {

class UIAutoHide : public engine::Component {
public:
    // Activates the object and starts counting again.
    void Show();

    float timer = 1.0f;
    float t = 0;

    void Update() override;
};

}  // namespace tripeaks
