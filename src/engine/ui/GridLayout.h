#pragma once
// Lays out the active children of its node in a grid of fixed cells, row by row from
// the top left: cell size, spacing, column count and padding. Each child is given the
// cell's size. The node's height can follow the rows (for scroll-view content).

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/HorizontalLayout.h"

namespace engine {

class GridLayout : public Component {
public:
    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size) { cellSize_ = size; }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing) { spacing_ = spacing; }
    int ColumnCount() const { return columns_; }
    void SetColumnCount(int columns) { columns_ = columns > 0 ? columns : 1; }
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(Padding padding) { padding_ = padding; }
    bool FitHeight() const { return fitHeight_; }
    // On: the node's height is set to hold every row.
    void SetFitHeight(bool on) { fitHeight_ = on; }
    bool RightToLeft() const { return rightToLeft_; }
    // On: each row fills from the right (a language read from the right).
    void SetRightToLeft(bool on) { rightToLeft_ = on; }

    void Rebuild();
    float PreferredHeight() const;
    void LateUpdate() override { Rebuild(); }

private:
    Vec2 cellSize_{100, 100};
    Vec2 spacing_{};
    int columns_ = 1;
    Padding padding_;
    bool fitHeight_ = false;
    bool rightToLeft_ = false;
};

}  // namespace engine
