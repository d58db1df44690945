/*
 * Adds a scroll view to UIPanel's opening and closing: the first one found under the root is used,
 * and a panel without one simply fades.
 */
#include "ui/UIScrollRectPanel.h"

#include <vector>

#include "engine/ui/ScrollRect.h"

namespace tripeaks {

void UIScrollRectPanel::Init() {
    std::vector<engine::ScrollRect*> views;
    GetNode().GetComponentsInChildren(views, true);
    if (!views.empty()) scrollRect = views.front();
}

void UIScrollRectPanel::Open() {
    if (scrollRect) {
        scrollRect->SetEnabled(true);
        scrollRect->StopMovement();
        scrollRect->SetVerticalNormalizedPosition(1);
    }
    UIPanel::Open();
}

void UIScrollRectPanel::Close() {
    // Stops scrolling before the fade-out starts.
    if (scrollRect) scrollRect->SetEnabled(false);
    UIPanel::Close();
}

}  // namespace tripeaks
