/*
 * Turns the name of a pressed button into a new game. OnButtonClick either calls Start at once or
 * leaves the name with the warning panel, which passes it to Start when the player agrees.
 */
#include "ui/UINewGamePanel.h"

#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "ui/IUIGameHost.h"
#include "ui/UIManager.h"
#include "ui/UINewGameTipPanel.h"

namespace tripeaks {

void UINewGamePanel::Init() {
    UIScrollRectPanel::Init();
    dayGame = GetNode().FindDeep(DayGame);
    redPoint = dayGame ? dayGame->FindDeep("RedPoint") : nullptr;
}

void UINewGamePanel::Open() {
    // The daily choice waits for the daily screen; its dot marks an unplayed today.
    if (dayGame) dayGame->SetActive(Manager().HasDaily());
    if (redPoint) redPoint->SetActive(Manager().HasDaily() && Manager().DailyTodayOpen());
    UIScrollRectPanel::Open();
}

// Static, so that the warning panel can call it with just a name. The panels are closed before the
// game or the daily screen begins.
bool UINewGamePanel::Start(UIManager& ui, const std::string& name) {
    IUIGameHost& host = ui.Host();
    if (name == WinGame) {
        ui.CloseAll();
        host.NewWinGame();
    } else if (name == RandomGame) {
        ui.CloseAll();
        host.NewRandomGame();
    } else if (name == RePlayGame) {
        ui.CloseAll();
        host.Replay();
    } else if (name == DayGame) {
        ui.CloseAll();
        ui.ShowDaily();
    } else {
        return false;
    }
    return true;
}

void UINewGamePanel::OnButtonClick(const std::string& name) {
    if (name != WinGame && name != RandomGame && name != RePlayGame && name != DayGame) {
        UIScrollRectPanel::OnButtonClick(name);
        return;
    }
    UIManager& ui = Manager();
    // The warning is skipped once it has been opened before, or when no progress would be lost.
    if (ui.Data().OpenedNewGameTip() || !ui.Host().ProgressWouldBeLost()) {
        Start(ui, name);
        return;
    }
    if (auto* tip = ui.GetPanel<UINewGameTipPanel>(UIPanelType::newgametip)) {
        // Stored before the panel opens, as its yes button has only this name to go by.
        tip->from = name;
        ui.Open(UIPanelType::newgametip);
    }
}

}  // namespace tripeaks
