/*
 * Offers the themes and records the offer before showing, so that declining it counts too.
 */
#include "ui/UIThemTipPanel.h"

#include "data/DataManager.h"
#include "ui/UIManager.h"

namespace tripeaks {

void UIThemTipPanel::Open() {
    Manager().Data().SetOpenedTheme(true);
    UIPanel::Open();
}

void UIThemTipPanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == btnName) {
        OnCommitClick();
        return;
    }
    UIPanel::OnButtonClick(buttonName);
}

void UIThemTipPanel::OnCommitClick() {
    UIManager& ui = Manager();
    // This comes first, since it would close the theme panel as well.
    ui.CloseAll();
    ui.Open(UIPanelType::theme);
}

}  // namespace tripeaks
