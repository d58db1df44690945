/*
 * Offers the statistics and records the offer before showing, so that it counts as made even if
 * the player declines.
 */
#include "ui/UIStatisticTipPanel.h"

#include "data/DataManager.h"
#include "ui/UIManager.h"

namespace tripeaks {

void UIStatisticTipPanel::Open() {
    Manager().Data().SetOpenedStatistic(true);
    UIPanel::Open();
}

void UIStatisticTipPanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == btnName) {
        OnCommitClick();
        return;
    }
    UIPanel::OnButtonClick(buttonName);
}

void UIStatisticTipPanel::OnCommitClick() {
    UIManager& ui = Manager();
    // This comes first, since it would close the two panels opened below as well.
    ui.CloseAll();
    ui.Open(UIPanelType::newgame);
    ui.Open(UIPanelType::statistics);
}

}  // namespace tripeaks
