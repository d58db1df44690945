#pragma once
// The one-time invitation to the theme panel (after the fourth real game): "try"
// closes everything and opens the themes.

#include <string>

#include "ui/UIPanel.h"

namespace tripeaks {

class UIThemTipPanel : public UIPanel {
public:
    static constexpr const char* btnName = "try";

    UIPanelType Type() const override { return UIPanelType::themtip; }
    // Remembers that the themes were offered, then opens.
    void Open() override;
    void OnButtonClick(const std::string& buttonName) override;
    // Closes everything and opens the theme panel.
    void OnCommitClick();
};

}  // namespace tripeaks
