/*
 * Hands the fixed subject and body to the mail helper on commit, then closes, which opens the win
 * panel.
 */
#include "ui/UIFeedBack2Panel.h"

#include "data/Utility.h"
#include "ui/IUIGameHost.h"
#include "ui/UIManager.h"

namespace tripeaks {

void UIFeedBack2Panel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == commit) {
        OnCommitClick();
        return;
    }
    UIPanel::OnButtonClick(buttonName);
}

void UIFeedBack2Panel::OnCommitClick() {
    // The callback captures the host pointer, not the panel, which closes right after the mail
    // request.
    IUIGameHost* host = &Manager().Host();
    Utility::EmailTo(Manager().Context().supportAddress, Subject, Body,
                     [host](const std::string& url) { return host->OpenUrl(url); });
    Manager().Close();
}

void UIFeedBack2Panel::Close() {
    UIPanel::Close();
    Manager().Open(UIPanelType::win);
}

}  // namespace tripeaks
