#pragma once
// What a graphic needs to draw itself: the renderer, its node's transform to screen
// pixels, its rectangle in node units and the opacity inherited from view groups.

#include "engine/core/Math.h"
#include "engine/render/Affine.h"

namespace engine {

class Renderer;
class TextSystem;

class DrawContext {
public:
    Renderer& renderer;
    TextSystem* text = nullptr;  // null: texts are not drawn
    Affine toScreen;             // node units to pixels
    Rect rect;                   // the node's rectangle, origin at the pivot, y up
    float groupAlpha = 1;        // product of the view groups above

    // A corner of the rectangle on screen: fx, fy are fractions (0 left/bottom, 1 right/top).
    Vec2 Corner(float fx, float fy) const {
        return toScreen.Apply(Vec2{rect.x + rect.width * fx, rect.y + rect.height * fy});
    }
};

}  // namespace engine
