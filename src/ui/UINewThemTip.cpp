/*
 * Marks the news as shown, then leads on to the theme preview or, after another button, to the
 * theme tip if that is due.
 */
#include "ui/UINewThemTip.h"

#include "data/DataManager.h"
#include "ui/UIManager.h"

namespace tripeaks {

void UINewThemTip::Open() {
    Manager().Data().SetOpenedNewThemeTip(true);
    UIPanel::Open();
}

void UINewThemTip::OnButtonClick(const std::string& buttonName) {
    if (buttonName == btnName) {
        OnCommitClick();
        return;
    }
    // The base class handles the button before the tip is considered.
    UIPanel::OnButtonClick(buttonName);
    const DataManager& data = Manager().Data();
    if (!data.OpenedTheme() && data.RealPlayCount() == 4) Manager().Open(UIPanelType::themtip);
}

void UINewThemTip::OnCommitClick() {
    UIManager& ui = Manager();
    ui.CloseAll();
    ui.Open(UIPanelType::previewthem);
}

}  // namespace tripeaks
