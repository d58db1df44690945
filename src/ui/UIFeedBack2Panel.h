#pragma once
// After a poor rating: an invitation to tell support what to improve, through the mail
// composer. Closing it, either way, leads to the win panel.

#include "ui/UIPanel.h"

namespace tripeaks {

class UIFeedBack2Panel : public UIPanel {
public:
    static constexpr const char* commit = "commit";
    static constexpr const char* Subject = "Solitaire Support";
    static constexpr const char* Body = "Edit My Suggestion";

    UIPanelType Type() const override { return UIPanelType::feedback2; }
    void OnButtonClick(const std::string& buttonName) override;
    // Opens the mail to support and closes.
    void OnCommitClick();
    void Close() override;
};

}  // namespace tripeaks
