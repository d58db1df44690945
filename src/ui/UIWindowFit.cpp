/*
 * Each LateUpdate measures the canvas, the window and the bars and writes a new position and scale
 * when one of them or the layout has changed. BarsOf turns the panels on screen into four edge
 * thicknesses, and Fit, which reads no stored state, places the window between them. Awake has to
 * record the designed place before the first fit: each fit starts from it and not from the current
 * position, so a window returns there once the bars are gone.
 */
#include "ui/UIWindowFit.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/RectLayout.h"
#include "presentation/AdaptiveController.h"
#include "ui/UIBottomPanel.h"
#include "ui/UICoinCount.h"
#include "ui/UILanMenu.h"
#include "ui/UIManager.h"
#include "ui/UIModeTip.h"
#include "ui/UITopPanel.h"

namespace tripeaks {

UIWindowFit::Placement UIWindowFit::Fit(engine::Vec2 canvas, engine::Vec2 size, engine::Vec2 designed, const Bars& bars) {
    const float halfW = canvas.x / 2, halfH = canvas.y / 2;
    // The top is tested even with no top bar, so a window that runs off the canvas there is fitted
    // too; the other sides count only with a bar.
    const bool underTop = designed.y + size.y / 2 > halfH - bars.top;
    const bool underBottom = bars.bottom > 0 && designed.y - size.y / 2 < -halfH + bars.bottom;
    const bool underLeft = bars.left > 0 && designed.x - size.x / 2 < -halfW + bars.left;
    const bool underRight = bars.right > 0 && designed.x + size.x / 2 > halfW - bars.right;
    if (!underTop && !underBottom && !underLeft && !underRight) return {designed, 1};
    const float left = -halfW + bars.left + kMargin, right = halfW - bars.right - kMargin;
    const float bottom = -halfH + bars.bottom + kMargin, top = halfH - bars.top - kMargin;
    float scale = 1;
    if (size.x > 0) scale = std::min(scale, (right - left) / size.x);
    if (size.y > 0) scale = std::min(scale, (top - bottom) / size.y);
    // Keeps the scale positive when the bars leave no room.
    scale = std::max(scale, 0.1f);
    const float w = size.x * scale / 2, h = size.y * scale / 2;
    // Inside the room, as near the designed place as it allows.
    const float x = left + w > right - w ? (left + right) / 2 : std::clamp(designed.x, left + w, right - w);
    // With a half height of 960, bars of 200 and a window 1200 high designed at y = 200, top is
    // 748 and the allowed range -148 to 148, so the window moves to 148. When no range is left the
    // middle is taken, as std::clamp needs a low bound not above the high one.
    const float y = bottom + h > top - h ? (bottom + top) / 2 : std::clamp(designed.y, bottom + h, top - h);
    return {{x, y}, scale};
}

void UIWindowFit::Awake() { designed = GetNode().AnchoredPosition(); }

UIWindowFit::Bars UIWindowFit::BarsOf(const UIManager& manager) {
    Bars bars;
    if (manager.uiTopPanel) bars.top = engine::RectLayout::Size(manager.uiTopPanel->GetNode()).y;
    const AdaptiveController* adaptive = manager.Context().adaptive;
    const int layout = adaptive ? adaptive->CurrentLayout() : 0;
    if (layout <= 1) {
        // The bottom bar, and the mode tag standing above it at the left or right edge.
        if (manager.uiBottomPanel) bars.bottom = engine::RectLayout::Size(manager.uiBottomPanel->GetNode()).y;
        if (manager.uiModeTip && manager.uiModeTip->GetNode().ActiveInHierarchy()) {
            const engine::Node& tag = manager.uiModeTip->GetNode();
            // The tag's offset plus its height is its upper edge: at 230 and 60 high it raises a
            // bottom of 200 to 290.
            bars.bottom = std::max(bars.bottom, tag.AnchoredPosition().y + engine::RectLayout::Size(tag).y);
        }
        // The coin counter, while a panel holds it, hangs below the top bar at the right
        // edge (on a tall tablet the results window reached under it).
        if (const auto* counter = dynamic_cast<const UICoinCount*>(manager.FindPanel(UIPanelType::coincount));
            counter && counter->references > 0) {
            const engine::Node& node = counter->GetNode();
            bars.top = std::max(bars.top, -node.AnchoredPosition().y + engine::RectLayout::Size(node).y);
        }
    }
    if (manager.uiLanMenu && layout == 2) bars.right = UILanMenu::kThickness;
    if (manager.uiLanMenu && layout == 3) bars.left = UILanMenu::kThickness;
    return bars;
}

void UIWindowFit::LateUpdate() {
    // A window its panel stretches between margins of its own is left to the panel.
    engine::Node& node = GetNode();
    const auto& rect = node.Rect();
    const engine::Vec2 middle{0.5f, 0.5f};
    // Fit measures from the canvas centre, which suits the anchored position only with anchors and
    // pivot in the middle.
    if (rect.anchorMin != middle || rect.anchorMax != middle || rect.pivot != middle) return;
    const engine::Vec2 canvas{manager.Width(), manager.Height()};
    const engine::Vec2 size = engine::RectLayout::Size(node);
    const AdaptiveController* adaptive = manager.Context().adaptive;
    const int layout = adaptive ? adaptive->CurrentLayout() : 0;
    const Bars bars = BarsOf(manager);
    // With no change nothing is written, so a position or scale set elsewhere stands until the
    // next fit. lastLayout starts at -1 to let the first pass through.
    if (layout == lastLayout && canvas == lastCanvas && size == lastSize && bars.top == lastBars.top &&
        bars.bottom == lastBars.bottom && bars.left == lastBars.left && bars.right == lastBars.right)
        return;
    lastLayout = layout;
    lastCanvas = canvas;
    lastSize = size;
    lastBars = bars;
    const Placement placed = Fit(canvas, size, designed, bars);
    node.SetAnchoredPosition(placed.position);
    node.SetLocalScale({placed.scale, placed.scale, 1});
}

}  // namespace tripeaks
