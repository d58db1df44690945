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
namespace {
constexpr int kLayoutPriority = 100;
}

void UIHintNewGamePanel::Init() {
    UIScrollRectPanel::Init();
    windowRT = Find("Window");
    rectRT = Find("Window/Content");
    winGameButton = Find("Window/Content/WinGame");
    randomGameButton = Find("Window/Content/RandomGame");
    rewindButton = Find("Window/Content/RewindGame");
    if (AdaptiveController* adaptive = Manager().Context().adaptive)
        layoutToken = adaptive->AddLinser([this](int i, float s) { OnLayoutChange(i, s); }, kLayoutPriority);
    if (LanguageManager::Instance) LanguageManager::Instance->AddOnLanguageChange([this] { UpdateStyle(); }, Handle());
    UpdateStyle();
}

void UIHintNewGamePanel::OnDestroy() {
    if (layoutToken && AdaptiveController::Instance()) AdaptiveController::Instance()->RemoveLinser(layoutToken);
    layoutToken = 0;
}

void UIHintNewGamePanel::OnLayoutChange(int, float) { UpdateStyle(); }

void UIHintNewGamePanel::UpdateStyle() {
    const bool daily = Manager().Data().Mode() == DataManager::GameMode::Daily;
    const AdaptiveController* adaptive = Manager().Context().adaptive;
    const bool landscape = adaptive && adaptive->CurrentLayout() > 1;
    rewindShown = rewindButton && Manager().Host().CanRewindToWinnable();
    const float extra = rewindShown ? kRewindRow : 0.0f;
    engine::Vec2 window = daily ? winSize2 : (landscape ? winSize1_L : winSize1_P);
    window.y += extra;
    if (windowRT) windowRT->SetSize(window);
    if (rectRT) rectRT->SetSize({0, (daily ? 400.0f : 650.0f) + extra});
    if (winGameButton) winGameButton->SetActive(!daily);
    if (randomGameButton) randomGameButton->SetActive(!daily);
    if (rewindButton) {
        rewindButton->SetActive(rewindShown);
        // Above the other choices: in a daily game just over the replay.
        rewindButton->SetAnchoredPosition({0, daily ? 250.0f : 570.0f});
    }
}

void UIHintNewGamePanel::Open() {
    UpdateStyle();
    if (Manager().uiBottomPanel) Manager().uiBottomPanel->Show(true);
    UIScrollRectPanel::Open();
}

void UIHintNewGamePanel::Update() {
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
