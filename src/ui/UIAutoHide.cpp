/*
 * Adds up frame time and deactivates its own node once the sum reaches timer; Show activates the
 * node and restarts the sum.
 */
#include "ui/UIAutoHide.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace tripeaks {

void UIAutoHide::Show() {
    GetNode().SetActive(true);
    t = 0;
}

void UIAutoHide::Update() {
    t += engine::Engine::Instance().GetTime().DeltaTime();
    if (t >= timer) GetNode().SetActive(false);
}

}  // namespace tripeaks
