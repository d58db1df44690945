/*
 * Shows a button whose click stops the running hint, and offers a tip bubble one second after the
 * button appears. Awake fetches the view groups the rest works on; Show schedules ShowTip, which
 * raises the bubble and sets tipShown, and Update waits on that flag to take the bubble down
 * again.
 */
#include "ui/UIAutoButton.h"

#include "data/DataManager.h"
#include "engine/input/PointerInput.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ViewGroup.h"
#include "platform/DelayManager.h"
#include "ui/IUIGameHost.h"
#include "ui/UIManager.h"

namespace tripeaks {

void UIAutoButton::Awake() {
    cg = GetNode().GetComponent<engine::ViewGroup>();
    if (!cg) cg = GetNode().AddComponent<engine::ViewGroup>();
    if (engine::Node* tip = GetNode().Find("Tip")) cg_tip = tip->GetComponent<engine::ViewGroup>();
    if (auto* button = GetNode().GetComponent<engine::Button>())
        button->OnClick().AddListener([this] {
            manager.Host().StopHint();
        });
}

void UIAutoButton::Show(bool b) {
    cg->Show(b);
    if (b) DelayManager::Instance().DelayCallBack(1.0f, [this] { ShowTip(); }, *this);
}

void UIAutoButton::ShowTip() {
    DataManager& data = manager.Data();
    // A second has passed since Show, so the button's state is read afresh. A refused call returns
    // before the stored flag is cleared, which keeps the tip for a later showing.
    if (!data.CanShowAutobuttonTip() || !cg->Interactable() || !cg_tip) return;
    data.SetCanShowAutobuttonTip(false);
    cg_tip->SetAlpha(1);
    tipShown = true;
}

void UIAutoButton::Update() {
    if (!tipShown) return;
    // The bubble goes at the first touch anywhere.
    if (engine::PointerInput* input = manager.Context().input; input && input->PointerWentDown()) {
        cg_tip->SetAlpha(0);
        tipShown = false;
    }
}

}  // namespace tripeaks
