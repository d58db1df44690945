#pragma once
// The dimming layer behind the stacked panels: one big button. A tap closes the front
// panel, except over the first deal (the guide stands there) and behind the win and
// get-coin panels, which must be answered.

#include "ui/UIPanelBase.h"

namespace tripeaks {

class UIBlackMask : public UIPanelBase {
public:
    UIBlackMask() { forChild = false; }
    UIPanelType Type() const override { return UIPanelType::mask; }
    void OnButtonClick(const std::string& buttonName) override;
};

}  // namespace tripeaks
