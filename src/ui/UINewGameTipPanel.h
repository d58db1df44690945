#pragma once
// The one-time warning before a new game throws away the current one's progress.

#include <string>

#include "ui/UIPanel.h"

namespace tripeaks {

class UINewGameTipPanel : public UIPanel {
public:
    static constexpr const char* yes = "yes";
    static constexpr const char* cancel = "cancel";

    UIPanelType Type() const override { return UIPanelType::newgametip; }
    // Remembers that the warning was shown, then opens.
    void Open() override;
    void OnButtonClick(const std::string& buttonName) override;
    // Begins what the new-game button `from` chose.
    void NewGame();

    std::string from;
};

}  // namespace tripeaks
