#pragma once
// After a good rating: an invitation to rate the game on its store page. Closing it,
// either way, leads to the win panel.

#include "ui/UIPanel.h"

namespace tripeaks {

class UIFeedBack1Panel : public UIPanel {
public:
    static constexpr const char* commit = "commit";

    UIPanelType Type() const override { return UIPanelType::feedback1; }
    void OnButtonClick(const std::string& buttonName) override;
    // Opens the store page and closes.
    void OnCommitClick();
    void Close() override;
};

}  // namespace tripeaks
