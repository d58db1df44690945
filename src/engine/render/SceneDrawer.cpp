/*
 * Paints a node tree depth first, each node over its parent. Draw seeds the recursion with the
 * screen's transform and size; DrawNode derives a node's own DrawState from its parent's, then
 * draws the node's graphics and after them its children. The renderer's clip stack is shared by
 * the whole walk, so pushes and pops must stay paired.
 */
#include "engine/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ViewGroup.h"

namespace engine {

struct DrawState {
    Affine toScreen;
    Vec2 size;
    Vec2 pivot;
    float alpha = 1;
};

void SceneDrawer::Draw(Node& root) {
    drawn_ = 0;
    DrawState state{RectLayout::RootToScreen(root.Rect().size), root.Rect().size, {0.5f, 0.5f}, 1};
    if (!root.ActiveSelf()) return;
    // The root is the screen: its own graphics are drawn over the whole of it.
    DrawState self = state;
    self.toScreen = state.toScreen;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) DrawNode(*root.Child(i), self);
}

void SceneDrawer::DrawNode(Node& node, const DrawState& parent) {
    if (!node.ActiveSelf() || node.DestroyScheduled()) return;
    const RectData& r = node.Rect();
    DrawState state;
    state.toScreen = parent.toScreen * RectLayout::LocalMatrix(node, parent.size, parent.pivot);
    // The stretch between the anchors is added to the node's size: anchors 0 to 1, size -20 and a
    // parent 400 wide give 380.
    state.size = {r.size.x + (r.anchorMax.x - r.anchorMin.x) * parent.size.x,
                  r.size.y + (r.anchorMax.y - r.anchorMin.y) * parent.size.y};
    state.pivot = r.pivot;
    state.alpha = parent.alpha;

    bool clip = false;
    float look = 1;  // a control switched off is drawn dimmed, with all it holds
    for (const auto& component : node.Components()) {
        if (!component->Enabled() || component->IsDestroyed()) continue;
        if (auto* group = dynamic_cast<const ViewGroup*>(component.get())) {
            // An ignoring group replaces what was gathered so far, the parent's dimming included:
            // with 0.5 from above, a group of 0.8 gives 0.8 instead of 0.4.
            state.alpha = group->IgnoreParentGroups() ? group->Alpha() : state.alpha * group->Alpha();
        } else if (dynamic_cast<const RectClip*>(component.get())) {
            clip = true;
        } else if (auto* control = dynamic_cast<const Selectable*>(component.get())) {
            look = std::min(look, control->LookAlpha());
        }
    }
    // Applied after the loop, so a group that ignores its parents cannot discard this node's own
    // dimming.
    state.alpha *= look;
    if (state.alpha <= 0) return;  // nothing below can show

    Rect local{-r.pivot.x * state.size.x, -r.pivot.y * state.size.y, state.size.x, state.size.y};
    if (clip) {
        Vec2 a = state.toScreen.Apply(Vec2{local.x, local.y});
        Vec2 b = state.toScreen.Apply(Vec2{local.x + local.width, local.y + local.height});
        // A transform that flips an axis swaps the corners; min and fabs keep the size from going
        // negative.
        renderer_.PushClip({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
    }
    // A second pass, because opacity and clip depend on components that may come after the
    // graphic.
    for (const auto& component : node.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->Enabled() || graphic->IsDestroyed()) continue;
        DrawContext context{renderer_, text_, state.toScreen, local, state.alpha};
        graphic->Draw(context);
        ++drawn_;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) DrawNode(*node.Child(i), state);
    if (clip) renderer_.PopClip();
}

}  // namespace engine
