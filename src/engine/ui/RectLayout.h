#pragma once
// Rectangle layout of the node tree. A node's pivot sits at the anchor reference point
// plus its anchored position; the reference point is the anchors' rectangle inside the
// parent's rectangle, taken at the node's pivot. On an axis whose two anchors differ
// (stretched) the node's size is the anchors' span plus `RectData::size` on that axis
// (so 0 means "exactly the span"); on a point-anchored axis it is `size` itself.
//
// The root's rectangle is the screen in pixels with the pivot at its centre, so the
// table layer (a plain child of the root) works in pixels from the screen centre.

#include "engine/core/Math.h"
#include "engine/render/Affine.h"

namespace engine {

class Node;

class RectLayout {
public:
    // The node's rectangle size in its own units.
    static Vec2 Size(const Node& node);
    // The rectangle in the node's own units: origin at the pivot, y up.
    static Rect LocalRect(const Node& node);
    // The node's transform into its parent's space, given the parent's size and pivot.
    static Affine LocalMatrix(const Node& node, Vec2 parentSize, Vec2 parentPivot);
    // Node space to screen pixels (y down from the top-left), composed from the root.
    static Affine ToScreen(const Node& node);
    // Node space to root units (pixels, y up from the screen centre): the table layer's.
    static Affine ToRoot(const Node& node);
    // A point of `from`'s space in `to`'s space (flying a card between containers);
    // the point itself when `to` is seen edge-on.
    static Vec2 TransformPoint(const Node& from, Vec2 point, const Node& to);
    // The root's transform: root units (y up from the screen centre) to pixels.
    static Affine RootToScreen(Vec2 screenSize);
    // The screen-aligned bounding box of the node's rectangle, in pixels.
    static Rect ScreenBounds(const Node& node);
    // The centre of the node's rectangle on screen, in pixels.
    static Vec2 ScreenCenter(const Node& node);
    // A screen point in the node's own units; false when the node is seen edge-on.
    static bool ScreenToLocal(const Node& node, Vec2 screen, Vec2& local);
};

}  // namespace engine
