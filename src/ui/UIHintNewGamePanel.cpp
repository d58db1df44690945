/*
 * Lays out the stuck-game choices and carries them out. UpdateStyle derives sizes, visibility and
 * positions from the current mode, layout and rewind availability, so the layout and language
 * listeners, Open and Update simply call it again. The buttons rewind through the host, start a
 * game through the new-game panel's shared code, or close.
 */
#include "ui/UIHintNewGamePanel.h"

#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "presentation/AdaptiveController.h"
#include "presentation/LanguageManager.h"
#include "ui/IUIGameHost.h"
#include "ui/UIBottomPanel.h"
#include "ui/UIManager.h"
#include "ui/UINewGamePanel.h"

namespace tripeaks {

void UIHintNewGamePanel::Init() {
    UIScrollRectPanel::Init();
    windowRT = Find("Window");
    rectRT = Find("Window/Content");
    winGameButton = Find("Window/Content/WinGame");
    randomGameButton = Find("Window/Content/RandomGame");
    rewindButton = Find("Window/Content/RewindGame");
    replayButton = Find("Window/Content/RePlayGame");
    if (AdaptiveController* adaptive = Manager().Context().adaptive)
        layoutToken = adaptive->AddLinser([this](int i, float s) { OnLayoutChange(i, s); },
                                          AdaptiveController::kGameLayoutPriority);
    if (LanguageManager::Instance) LanguageManager::Instance->AddOnLanguageChange([this] { UpdateStyle(); }, Handle());
    UpdateStyle();
}

void UIHintNewGamePanel::OnDestroy() {
    // The listener captures this, so it must go before the panel does; token 0 means none is
    // registered.
    if (layoutToken && AdaptiveController::Instance()) AdaptiveController::Instance()->RemoveLinser(layoutToken);
    layoutToken = 0;
}

void UIHintNewGamePanel::OnLayoutChange(int, float) { UpdateStyle(); }

void UIHintNewGamePanel::UpdateStyle() {
    const bool daily = Manager().Data().Mode() == DataManager::GameMode::Daily;
    const AdaptiveController* adaptive = Manager().Context().adaptive;
    // Without an adaptive controller the portrait size is used.
    const bool landscape = adaptive && adaptive->CurrentLayout() > 1;
    // Stays false without the button, so no empty row is added.
    rewindShown = rewindButton && Manager().Host().CanRewindToWinnable();
    const float extra = rewindShown ? kRewindRow : 0.0f;
    engine::Vec2 window = daily ? winSize2 : (landscape ? winSize1_L : winSize1_P);
    window.y += extra;
    if (windowRT) windowRT->SetSize(window);
    if (rectRT) rectRT->SetSize({0, (daily ? 400.0f : 650.0f) + extra});
    if (winGameButton) winGameButton->SetActive(!daily);
    if (randomGameButton) randomGameButton->SetActive(!daily);
    // With the way back the four choices stand a little closer, the way back first;
    // in a daily game it stands over the replay.
    const float step = rewindShown && !daily ? 150.0f : 160.0f;
    // With the way back outside daily mode the rows stand at 70, 220, 370 and 520 in content 650 +
    // 170 = 820 high; without it at 90, 250 and 410.
    const float bottom = rewindShown && !daily ? 70.0f : 90.0f;
    if (replayButton) replayButton->SetAnchoredPosition({0, bottom});
    if (randomGameButton) randomGameButton->SetAnchoredPosition({0, bottom + step});
    if (winGameButton) winGameButton->SetAnchoredPosition({0, bottom + 2 * step});
    if (rewindButton) {
        rewindButton->SetActive(rewindShown);
        // In daily mode the two hidden choices leave no gap: the replay stands at 90, the way back
        // at 250.
        rewindButton->SetAnchoredPosition({0, bottom + (daily ? 1 : 3) * step});
    }
}

void UIHintNewGamePanel::Open() {
    UpdateStyle();
    if (Manager().uiBottomPanel) Manager().uiBottomPanel->Show(true);
    UIScrollRectPanel::Open();
}

void UIHintNewGamePanel::Update() {
    // Restyles only when availability changes. Without the button rewindShown stays false, so the
    // null check keeps a rewindable game from restyling on each update.
    if (rewindButton && rewindShown != Manager().Host().CanRewindToWinnable()) UpdateStyle();
}

void UIHintNewGamePanel::OnButtonClick(const std::string& name) {
    if (name == RewindGame) {
        Manager().Close();
        Manager().Host().RewindToWinnable();
    } else if (name == UINewGamePanel::WinGame || name == UINewGamePanel::RandomGame || name == UINewGamePanel::RePlayGame) {
        UINewGamePanel::Start(Manager(), name);
    } else if (name == CloseButton) {
        if (Manager().uiBottomPanel) Manager().uiBottomPanel->ShowUndoAni(true);
        Manager().Close();
    } else {
        UIScrollRectPanel::OnButtonClick(name);
    }
}

}  // namespace tripeaks
