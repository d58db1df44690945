#pragma once
// Panels whose content lies in one vertical scroll view (node "Scroll"): each opening
// starts at the top.

#include "ui/UIPanel.h"

namespace engine {
class ScrollRect;
}

namespace tripeaks {

class UIScrollRectPanel : public UIPanel {
public:
    void Open() override;
    void Close() override;

    engine::ScrollRect* scrollRect = nullptr;

protected:
    // Fetches the scroll view; subclasses call it from their Init.
    void Init() override;
};

}  // namespace tripeaks
