/*
 * Moves a running x along the active children, advancing by scaled width plus spacing.
 * PreferredWidth supplies the total that centring needs; it can ignore the reversed order because
 * a sum does not depend on it.
 */
#include "engine/ui/HorizontalLayout.h"

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/RectLayout.h"

namespace engine {
namespace {

std::vector<Node*> ActiveChildren(const Node& node, bool reverse) {
    std::vector<Node*> out;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node* child = node.Child(reverse ? node.ChildCount() - 1 - i : i);
        if (child->ActiveSelf() && !child->DestroyScheduled()) out.push_back(child);
    }
    return out;
}

}  // namespace

float HorizontalLayout::PreferredWidth() const {
    float width = padding_.left + padding_.right;
    auto children = ActiveChildren(GetNode(), false);
    for (std::size_t i = 0; i < children.size(); ++i) {
        width += children[i]->Rect().size.x * children[i]->LocalScale().x;
        if (i > 0) width += spacing_;
    }
    return width;
}

void HorizontalLayout::Rebuild() {
    Node& node = GetNode();
    Rect box = RectLayout::LocalRect(node);
    float x = box.x + padding_.left;
    // Centres the row with its padding: in a width of 300, 110 of children and spacing with 20 of
    // left padding make 130, so the first child starts 85 + 20 = 105 from the left edge.
    if (center_) x = box.x + (box.width - PreferredWidth()) * 0.5f + padding_.left;
    float midY = box.y + padding_.bottom + (box.height - padding_.top - padding_.bottom) * 0.5f;
    Vec2 pivot = node.Rect().pivot;
    for (Node* child : ActiveChildren(node, reverse_)) {
        RectData& r = child->Rect();
        float w = r.size.x * child->LocalScale().x;
        float h = r.size.y * child->LocalScale().y;
        // Anchor the child at the row's own pivot so its anchored position is plain.
        r.anchorMin = r.anchorMax = pivot;
        float left = x, bottom = midY - h * 0.5f;
        // Scaling happens about the pivot, so the pivot offset uses the scaled size to put the
        // visible edge at `left`.
        child->SetAnchoredPosition({left + r.pivot.x * w, bottom + r.pivot.y * h});
        x += w + spacing_;
    }
}

}  // namespace engine
