#pragma once
// Lays out the active children of its node in one row: left padding, then each child
// at its own width with `spacing` between, vertically centred between the top and
// bottom padding. Children are placed in sibling order, or reversed.

#include "engine/scene/Component.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class HorizontalLayout : public Component {
public:
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(Padding padding) { padding_ = padding; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool ReverseOrder() const { return reverse_; }
    void SetReverseOrder(bool on) { reverse_ = on; }
    // Centres the row in the node's width instead of starting at the left padding.
    bool CenterRow() const { return center_; }
    void SetCenterRow(bool on) { center_ = on; }

    // Places the children now (also done every LateUpdate).
    void Rebuild();
    // The row's width with padding: what the node needs to hold its children.
    float PreferredWidth() const;
    void LateUpdate() override { Rebuild(); }

private:
    Padding padding_;
    float spacing_ = 0;
    bool reverse_ = false;
    bool center_ = false;
};

}  // namespace engine
