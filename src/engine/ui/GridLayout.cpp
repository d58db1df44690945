/*
 * Places the active children of a node in cells whose column and row follow from their index
 * alone. Rebuild first fits the node's height if asked, then measures the rectangle and overwrites
 * each child's anchors, size and position.
 */
#include "engine/ui/GridLayout.h"

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/RectLayout.h"

namespace engine {
namespace {

std::vector<Node*> ActiveChildren(const Node& node) {
    std::vector<Node*> out;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node* child = node.Child(i);
        if (child->ActiveSelf() && !child->DestroyScheduled()) out.push_back(child);
    }
    return out;
}

}  // namespace

float GridLayout::PreferredHeight() const {
    std::size_t count = ActiveChildren(GetNode()).size();
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    std::size_t rows = (count + static_cast<std::size_t>(columns_) - 1) / static_cast<std::size_t>(columns_);
    float height = padding_.top + padding_.bottom;
    // The count is unsigned, so rows - 1 would wrap on an empty grid.
    if (rows > 0) height += static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y;
    return height;
}

void GridLayout::Rebuild() {
    Node& node = GetNode();
    // Must precede LocalRect, since the rows hang from the top of the resized box.
    if (fitHeight_) node.Rect().size.y = PreferredHeight();
    Rect box = RectLayout::LocalRect(node);
    Vec2 pivot = node.Rect().pivot;
    auto children = ActiveChildren(node);
    for (std::size_t i = 0; i < children.size(); ++i) {
        int column = static_cast<int>(i % static_cast<std::size_t>(columns_));
        int row = static_cast<int>(i / static_cast<std::size_t>(columns_));
        const float step = static_cast<float>(column) * (cellSize_.x + spacing_.x);
        float left = rightToLeft_ ? box.x + box.width - padding_.right - cellSize_.x - step : box.x + padding_.left + step;
        float top = box.y + box.height - padding_.top - static_cast<float>(row) * (cellSize_.y + spacing_.y);
        RectData& r = children[i]->Rect();
        r.anchorMin = r.anchorMax = pivot;
        r.size = cellSize_;
        // The cell's bottom-left corner plus the child's pivot fraction, because a position refers
        // to the pivot.
        children[i]->SetAnchoredPosition({left + r.pivot.x * cellSize_.x, top - cellSize_.y + r.pivot.y * cellSize_.y});
    }
}

}  // namespace engine
