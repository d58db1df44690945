#pragma once
// Panels that fade and grow in (alpha 0 -> 1, scale 0.9 -> 1) and fade and shrink out
// over the panel manager's PanelAniTime. Every panel tween carries the id "PanelAni", so the ad layer can
// finish all running panel animations before it covers the screen.

#include <string>

#include "ui/UIPanelBase.h"

namespace tripeaks {

class UIPanel : public UIPanelBase {
public:
    static constexpr const char* PanelAni = "PanelAni";
    static constexpr const char* CloseButton = "CloseButton";

    void Open() override;
    void Close() override;
    // "CloseButton" closes the front panel; other names go to the base.
    void OnButtonClick(const std::string& buttonName) override;
};

}  // namespace tripeaks
