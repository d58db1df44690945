#pragma once
// The one-time news of the featured theme (at a later launch): "try" closes everything
// and previews it on the table. Closed any other way, it hands over to the theme tip
// when that is due (fourth real game, themes never opened).

#include <string>

#include "ui/UIPanel.h"

namespace tripeaks {

class UINewThemTip : public UIPanel {
public:
    static constexpr const char* btnName = "try";

    UIPanelType Type() const override { return UIPanelType::newthemtip; }
    // Remembers that the news was shown, then opens.
    void Open() override;
    void OnButtonClick(const std::string& buttonName) override;
    // Closes everything and opens the preview.
    void OnCommitClick();
};

}  // namespace tripeaks
