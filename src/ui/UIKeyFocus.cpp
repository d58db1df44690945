#include "ui/UIKeyFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/input/PointerInput.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ViewGroup.h"
#include "engine/app/Screen.h"
#include "ui/UIBottomPanel.h"
#include "ui/UIFocusRing.h"
#include "ui/UIManager.h"

namespace tripeaks {
namespace {
// A control this faint is fading away (a closing panel, a hidden bar): not offered.
constexpr float kVisibleAlpha = 0.05f;
// The frame's line in layer units.
constexpr float kThickness = 4.0f;

// Scrolls the view holding `control` (if any) until the control is wholly inside it.
void ScrollIntoView(engine::Selectable& control) {
    auto* scroll = control.GetNode().GetComponentInParent<engine::ScrollRect>();
    if (!scroll || !scroll->Content()) return;
    const engine::Rect view = engine::RectLayout::ScreenBounds(*scroll->Viewport());
    const engine::Rect content = engine::RectLayout::ScreenBounds(*scroll->Content());
    const engine::Rect r = engine::RectLayout::ScreenBounds(control.GetNode());
    const float range = content.height - view.height;
    if (range <= 0) return;
    float shift = 0;  // pixels the content moves up
    if (r.y + r.height > view.y + view.height) shift = r.y + r.height - (view.y + view.height);
    if (r.y < view.y) shift = r.y - view.y;
    if (shift == 0) return;
    scroll->StopMovement();
    const float position = scroll->VerticalNormalizedPosition() - shift / range;
    scroll->SetVerticalNormalizedPosition(position < 0 ? 0 : (position > 1 ? 1 : position));
}

struct Placed {
    engine::Selectable* control;
    engine::Rect bounds;  // on screen, pixels, y down
};
}  // namespace

UIKeyFocus::UIKeyFocus(UIManager& manager, const engine::PointerInput* pointer,
                       std::function<bool()> rightToLeft)
    : manager(manager), pointer(pointer), rightToLeft(std::move(rightToLeft)) {}

UIKeyFocus::~UIKeyFocus() = default;

void UIKeyFocus::Awake() { ring = std::make_unique<UIFocusRing>(GetNode(), "FocusRing"); }

std::vector<engine::Selectable*> UIKeyFocus::Controls(const engine::Node& layer, bool rightToLeft) {
    std::vector<engine::Selectable*> all;
    if (!layer.ActiveInHierarchy()) return {};
    layer.GetComponentsInChildren(all);
    const engine::Vec2 screen = engine::Screen::Instance() ? engine::Screen::Instance()->Size()
                                                           : engine::Vec2{1e9f, 1e9f};
    std::vector<Placed> placed;
    for (engine::Selectable* control : all) {
        const bool clickable = dynamic_cast<engine::Button*>(control) || dynamic_cast<engine::Toggle*>(control);
        if (!clickable || !control->IsInteractable()) continue;
        if (engine::ViewGroup::EffectiveAlpha(control->GetNode()) < kVisibleAlpha) continue;
        engine::Rect r = engine::RectLayout::ScreenBounds(control->GetNode());
        // A control in a scroll view is offered wherever it is scrolled to (Tab brings it
        // into view) and ordered where it stands with the view scrolled to the top, so the
        // order does not change as the view scrolls; any other must be on screen.
        const auto* scroll = control->GetNode().GetComponentInParent<engine::ScrollRect>();
        if (scroll && scroll->Content()) {
            r.y += engine::RectLayout::ScreenBounds(*scroll->Viewport()).y -
                   engine::RectLayout::ScreenBounds(*scroll->Content()).y;
        }
        if (r.width < 1 || r.height < 1 ||
            (!scroll && (r.x + r.width <= 0 || r.y + r.height <= 0 || r.x >= screen.x || r.y >= screen.y)))
            continue;
        placed.push_back({control, r});
    }
    // Rows from the top: a control whose middle lies within the height of the row's first
    // one belongs to that row.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.bounds.y + a.bounds.height / 2 < b.bounds.y + b.bounds.height / 2;
    });
    std::vector<engine::Selectable*> order;
    for (std::size_t start = 0; start < placed.size();) {
        const engine::Rect& head = placed[start].bounds;
        std::size_t end = start + 1;
        while (end < placed.size() &&
               placed[end].bounds.y + placed[end].bounds.height / 2 < head.y + head.height)
            ++end;
        std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(start),
                         placed.begin() + static_cast<std::ptrdiff_t>(end),
                         [rightToLeft](const Placed& a, const Placed& b) {
                             return rightToLeft ? a.bounds.x > b.bounds.x : a.bounds.x < b.bounds.x;
                         });
        for (std::size_t i = start; i < end; ++i) order.push_back(placed[i].control);
        start = end;
    }
    return order;
}

engine::Node* UIKeyFocus::FrontLayer() const {
    const std::vector<UIPanelType> open = manager.OpenPanels();
    if (!open.empty()) {
        UIPanelBase* panel = manager.FindPanel(open.back());
        return panel ? &panel->GetNode() : nullptr;
    }
    if (manager.WhetherWindowDisplay()) return manager.LayerDaily;
    return manager.LayerBase;
}

bool UIKeyFocus::Step(bool back) {
    engine::Node* layer = FrontLayer();
    if (!layer) return false;
    if (layer == manager.LayerBase && manager.uiBottomPanel) manager.uiBottomPanel->Show(true);
    const std::vector<engine::Selectable*> controls = Controls(*layer, rightToLeft && rightToLeft());
    if (controls.empty()) {
        Hide();
        return false;
    }
    const int count = static_cast<int>(controls.size());
    const auto it = std::find(controls.begin(), controls.end(), focusLayer.Get() == layer ? focused.Get() : nullptr);
    int at;
    if (it == controls.end()) {
        at = back ? count - 1 : 0;
    } else {
        at = static_cast<int>(it - controls.begin()) + (back ? -1 : 1);
        at = (at % count + count) % count;
    }
    focused = controls[static_cast<std::size_t>(at)];
    focusLayer = layer;
    ScrollIntoView(*focused.Get());
    PlaceRing();
    return true;
}

bool UIKeyFocus::Press() {
    engine::Selectable* control = focused.Get();
    if (!control || focusLayer.Get() != FrontLayer() || !control->IsInteractable()) return false;
    // The click the pointer would give: a button's listeners, a switch's flip (a group's
    // switch that is on stays on).
    engine::PointerEvent click;
    click.target = &control->GetNode();
    if (auto* button = dynamic_cast<engine::Button*>(control)) {
        button->Press();
    } else if (auto* toggle = dynamic_cast<engine::Toggle*>(control)) {
        toggle->OnPointerClick(click);
    }
    return true;
}

void UIKeyFocus::Hide() {
    focused = nullptr;
    focusLayer = nullptr;
    if (ring) ring->Hide();
}

void UIKeyFocus::LateUpdate() {
    engine::Selectable* control = focused.Get();
    if (control && (focusLayer.Get() != FrontLayer() || (pointer && pointer->PointerWentDown()) ||
                    !control->IsInteractable() ||
                    engine::ViewGroup::EffectiveAlpha(control->GetNode()) < kVisibleAlpha))
        Hide();
    PlaceRing();
}

void UIKeyFocus::PlaceRing() {
    engine::Selectable* control = focused.Get();
    if (!ring || !control) {
        if (ring) ring->Hide();
        return;
    }
    // The control's screen box in this node's units.
    const engine::Rect r = engine::RectLayout::ScreenBounds(control->GetNode());
    engine::Vec2 a, b;
    if (!engine::RectLayout::ScreenToLocal(GetNode(), {r.x, r.y}, a) ||
        !engine::RectLayout::ScreenToLocal(GetNode(), {r.x + r.width, r.y + r.height}, b)) {
        ring->Hide();
        return;
    }
    ring->Show({(a.x + b.x) / 2, (a.y + b.y) / 2}, {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}, kThickness);
}

}  // namespace tripeaks
