/*
 * Resolves anchors, pivots and parent chains into sizes and matrices. Each node's local space has
 * its origin at its pivot with y up; ToRoot multiplies the local matrices from the root down, and
 * RootToScreen adds the flip and the shift to screen space. The remaining point and bounds queries
 * build on ToScreen. Nothing is cached, so every call walks the parents again.
 */
#include "engine/ui/RectLayout.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

Vec2 RectLayout::Size(const Node& node) {
    const RectData& r = node.Rect();
    const Node* parent = node.Parent();
    if (!parent) return r.size;
    bool stretchX = r.anchorMin.x != r.anchorMax.x, stretchY = r.anchorMin.y != r.anchorMax.y;
    // Without stretching, the parent has no influence and the recursion stops here.
    if (!stretchX && !stretchY) return r.size;
    Vec2 parentSize = Size(*parent);
    // On a stretched axis the stored size is added to the anchored span: anchors 0 and 1 in a
    // parent of 200 with a size of -20 give 180.
    return {r.size.x + (r.anchorMax.x - r.anchorMin.x) * parentSize.x,
            r.size.y + (r.anchorMax.y - r.anchorMin.y) * parentSize.y};
}

Rect RectLayout::LocalRect(const Node& node) {
    Vec2 size = Size(node);
    Vec2 pivot = node.Rect().pivot;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Affine RectLayout::LocalMatrix(const Node& node, Vec2 parentSize, Vec2 parentPivot) {
    const RectData& r = node.Rect();
    float minX = (r.anchorMin.x - parentPivot.x) * parentSize.x;
    float maxX = (r.anchorMax.x - parentPivot.x) * parentSize.x;
    float minY = (r.anchorMin.y - parentPivot.y) * parentSize.y;
    float maxY = (r.anchorMax.y - parentPivot.y) * parentSize.y;
    const Vec3& p = node.LocalPosition();
    // The resting point lies between the anchors at the node's pivot fraction. With anchors 0 and
    // 1, a centred parent of width 200 and pivot 0.25, x runs from -100 to 100 and rests at -50.
    Vec3 origin{Lerp(minX, maxX, r.pivot.x) + p.x, Lerp(minY, maxY, r.pivot.y) + p.y, p.z};
    Affine m = Affine::Translation(origin);
    const Vec3& e = node.LocalEulerAngles();
    // Right-hand factors act first: scale, then rotation, then translation, so neither scale nor
    // rotation moves the pivot.
    if (e.x != 0 || e.y != 0 || e.z != 0) m = m * Affine::Euler(e);
    const Vec3& s = node.LocalScale();
    if (s.x != 1 || s.y != 1 || s.z != 1) m = m * Affine::Scale(s);
    return m;
}

Affine RectLayout::RootToScreen(Vec2 screenSize) {
    Affine m;
    m.m[1][1] = -1;  // y up in the scene, down on screen
    // The root's origin is its centre, which lands in the middle of the screen.
    m.t = {screenSize.x * 0.5f, screenSize.y * 0.5f, 0};
    return m;
}

Affine RectLayout::ToScreen(const Node& node) {
    const Node* root = &node;
    while (root->Parent()) root = root->Parent();
    return RootToScreen(root->Rect().size) * ToRoot(node);
}

Vec2 RectLayout::TransformPoint(const Node& from, Vec2 point, const Node& to) {
    // Screen space is the common ground, so neither node has to be an ancestor of the other.
    Vec2 screen = ToScreen(from).Apply(point);
    Vec2 local = point;
    ToScreen(to).InverseApply2D(screen, local);
    return local;
}

Affine RectLayout::ToRoot(const Node& node) {
    std::vector<const Node*> chain;
    for (const Node* n = &node; n; n = n->Parent()) chain.push_back(n);
    const Node* root = chain.back();
    Vec2 size = root->Rect().size;
    Affine m;
    Vec2 pivot{0.5f, 0.5f};
    // The chain runs from the node up, so it is read backwards, skipping the root: its own
    // position, rotation and scale do not count, and asking for the root gives the identity.
    // `size` and `pivot` describe the parent of the node being multiplied in.
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) {
        m = m * LocalMatrix(**it, size, pivot);
        size = Size(**it);
        pivot = (*it)->Rect().pivot;
    }
    return m;
}

Rect RectLayout::ScreenBounds(const Node& node) {
    Affine m = ToScreen(node);
    Rect r = LocalRect(node);
    Vec2 corners[4] = {m.Apply(Vec2{r.x, r.y}), m.Apply(Vec2{r.x + r.width, r.y}),
                       m.Apply(Vec2{r.x + r.width, r.y + r.height}), m.Apply(Vec2{r.x, r.y + r.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    // All four corners are compared because the flip and any rotation change which one is
    // outermost.
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectLayout::ScreenCenter(const Node& node) {
    Rect r = LocalRect(node);
    // The middle of the rectangle, which differs from the node's origin unless the pivot is
    // centred.
    return ToScreen(node).Apply(Vec2{r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

bool RectLayout::ScreenToLocal(const Node& node, Vec2 screen, Vec2& local) {
    return ToScreen(node).InverseApply2D(screen, local);
}

}  // namespace engine
