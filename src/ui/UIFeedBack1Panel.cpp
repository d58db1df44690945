/*
 * Handles the commit button by opening the context's store page and closing; the close override
 * then opens the win panel, so commit need not open it.
 */
#include "ui/UIFeedBack1Panel.h"

#include "ui/IUIGameHost.h"
#include "ui/UIManager.h"

namespace tripeaks {

void UIFeedBack1Panel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == commit) {
        OnCommitClick();
        return;
    }
    UIPanel::OnButtonClick(buttonName);
}

void UIFeedBack1Panel::OnCommitClick() {
    Manager().Host().OpenUrl(Manager().Context().storePage);
    Manager().Close();
}

void UIFeedBack1Panel::Close() {
    UIPanel::Close();
    Manager().Open(UIPanelType::win);
}

}  // namespace tripeaks
