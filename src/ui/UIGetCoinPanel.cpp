/*
 * Shows the reward, spins the light and opens the coin counter with the panel; collecting starts
 * the coin flight and schedules the close, which stops the spin and closes the counter. Count must
 * be set before Open, since the label is written only there, and the payout reads it again on
 * collect.
 */
#include "ui/UIGetCoinPanel.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/DelayManager.h"
#include "ui/UICoinCount.h"
#include "ui/UIManager.h"

namespace tripeaks {

void UIGetCoinPanel::Init() {
    uiCoinCount = Manager().GetPanel<UICoinCount>(UIPanelType::coincount);
    std::string collectPath = "Window/";
    collectPath += CollectButton;
    if (engine::Node* n = Find(collectPath)) button = n->GetComponent<engine::Button>();
    CoinOrigin = Find("Window/CoinOrigin");
    lightTr = Find("Window/Light");
    coinCountText = FindComponent<engine::Text>("Window/Count");
}

void UIGetCoinPanel::Open() {
    if (coinCountText) {
        std::string text = "+";  // built front to back: GCC 12 misreports "literal" + temporary
        text += std::to_string(Count);
        coinCountText->SetText(text);
    }
    if (lightTr) {
        // Starts from zero, as the last opening left the light wherever its endless spin was
        // stopped.
        lightTr->SetLocalEulerAngles({0, 0, 0});
        tween = engine::Tween::Rotate(*lightTr, {0, 0, -360}, 8.0f, engine::RotateMode::LocalAxisAdd)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1)
                    .SetTarget(*lightTr);
    }
    if (button) button->SetInteractable(true);
    GetNode().SetAsLastSibling();
    if (uiCoinCount) uiCoinCount->Open();
    UIPanelBase::Open();
}

void UIGetCoinPanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == CollectButton) {
        OnClick();
        return;
    }
    UIPanelBase::OnButtonClick(buttonName);
}

void UIGetCoinPanel::OnClick() {
    if (!button || !button->Interactable()) return;
    // Disabled before the payout so a second tap during the flight returns above instead of paying
    // again.
    button->SetInteractable(false);
    const float d = uiCoinCount && CoinOrigin ? uiCoinCount->CoinAni(*CoinOrigin, Count, true) : 0.0f;
    UIManager* manager = &Manager();
    // Waits out the flight, because Close also closes the counter that runs it.
    DelayManager::Instance().DelayCallBack(d + 0.2f, [manager] { manager->Close(); }, *this);
}

void UIGetCoinPanel::Close() {
    tween.Kill();
    if (uiCoinCount) uiCoinCount->Close();
    UIPanelBase::Close();
}

}  // namespace tripeaks
