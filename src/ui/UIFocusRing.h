#pragma once
// The keyboard's visible focus: a bright frame with a dark edge drawn around a
// rectangle, so it reads on light card faces, dark tables and coloured buttons alike.
// Plain coloured bars (no picture), taking no touches. The frame lives on its own node
// under the parent given at creation and is drawn wherever that parent is drawn.

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace tripeaks {

class UIFocusRing {
public:
    // Builds the hidden frame as the last child of `parent` (which owns it).
    UIFocusRing(engine::Node& parent, const char* name);

    // Frames the rectangle of `size` centred on `center` (the parent's units), the bright
    // line `thickness` wide just outside it.
    void Show(engine::Vec2 center, engine::Vec2 size, float thickness);
    void Hide();
    bool Shown() const;
    engine::Node& GetNode() const { return *node; }

private:
    engine::Node* node = nullptr;
    engine::Node* bars[8] = {};
};

}  // namespace tripeaks
