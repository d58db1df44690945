#pragma once
// The one-time invitation to the statistics after the player's first real win: "try"
// leaves the statistics in front with the new-game panel beneath them.

#include <string>

#include "ui/UIPanel.h"

namespace tripeaks {

class UIStatisticTipPanel : public UIPanel {
public:
    static constexpr const char* btnName = "try";

    UIPanelType Type() const override { return UIPanelType::statisticstip; }
    // Remembers that the statistics were offered, then opens.
    void Open() override;
    void OnButtonClick(const std::string& buttonName) override;
    // Closes everything, opens the new-game panel and the statistics over it.
    void OnCommitClick();
};

}  // namespace tripeaks
