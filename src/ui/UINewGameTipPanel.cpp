/*
 * Holds the choice made in the new-game panel and starts it on yes; cancel closes the panel and
 * begins nothing.
 */
#include "ui/UINewGameTipPanel.h"

#include "data/DataManager.h"
#include "ui/UIManager.h"
#include "ui/UINewGamePanel.h"

namespace tripeaks {

void UINewGameTipPanel::Open() {
    // Set on opening, so a cancelled warning counts as shown too.
    Manager().Data().SetOpenedNewGameTip(true);
    UIPanel::Open();
}

void UINewGameTipPanel::NewGame() { UINewGamePanel::Start(Manager(), from); }

void UINewGameTipPanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == yes) {
        NewGame();
    } else if (buttonName == cancel) {
        Manager().Close();
    } else {
        UIPanel::OnButtonClick(buttonName);
    }
}

}  // namespace tripeaks
