#include "ui/UIKeyFocus.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "engine/input/PointerHandlers.h"
#include "engine/input/PointerInput.h"
#include "engine/runtime/Engine.h"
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

// A control, or a block of controls held by one node (a scroll view's placed where its
// view stands), with its box on screen in pixels (y down).
struct Placed {
    engine::Selectable* control = nullptr;
    engine::Rect bounds;
    std::vector<Placed> inside;  // a block's; in a scroll view placed as if scrolled to the top
};

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

// Whether a tap at the middle of `control` would click it: what the pointer hits there
// takes the click through the nearest node with a click handler, which must be the
// control's. A middle off the screen or outside its scroll view is left to the other
// checks (a scroll view brings it into view).
bool TapReaches(const engine::Selectable& control, const engine::ScrollRect* scroll, engine::Vec2 screen) {
    if (!engine::Engine::HasInstance()) return true;
    const engine::Rect r = engine::RectLayout::ScreenBounds(control.GetNode());
    const engine::Vec2 middle{r.x + r.width / 2, r.y + r.height / 2};
    if (middle.x < 0 || middle.y < 0 || middle.x >= screen.x || middle.y >= screen.y) return true;
    if (scroll && scroll->Viewport() && !engine::RectLayout::ScreenBounds(*scroll->Viewport()).Contains(middle))
        return true;
    engine::Node* hit = engine::PointerInput::HitTest(engine::Engine::Instance().GetScene().Root(), middle);
    for (const engine::Node* node = hit; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (component->Enabled() && !component->IsDestroyed() &&
                dynamic_cast<const engine::IPointerClickHandler*>(component.get()))
                return node == &control.GetNode();
    return false;
}

void Emit(std::vector<Placed>& items, bool rightToLeft, std::vector<engine::Selectable*>& order);

// Rows from the top, each row in the language's direction: a control whose middle lies
// within the height of the row's first one belongs to that row. For what no cut divides.
void EmitRows(std::vector<Placed>& placed, bool rightToLeft, std::vector<engine::Selectable*>& order) {
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.bounds.y + a.bounds.height / 2 < b.bounds.y + b.bounds.height / 2;
    });
    for (std::size_t start = 0; start < placed.size();) {
        const engine::Rect& head = placed[start].bounds;
        std::size_t end = start + 1;
        while (end < placed.size() && placed[end].bounds.y + placed[end].bounds.height / 2 < head.y + head.height)
            ++end;
        std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(start),
                         placed.begin() + static_cast<std::ptrdiff_t>(end),
                         [rightToLeft](const Placed& a, const Placed& b) {
                             return rightToLeft ? a.bounds.x > b.bounds.x : a.bounds.x < b.bounds.x;
                         });
        for (std::size_t i = start; i < end; ++i) {
            if (placed[i].control) {
                order.push_back(placed[i].control);
            } else {
                Emit(placed[i].inside, rightToLeft, order);
            }
        }
        start = end;
    }
}

// Splits `items` where a line across (horizontal: y, else x) crosses none of them; the
// parts in order, or nothing when no such line exists.
std::vector<std::vector<Placed>> Cut(std::vector<Placed>& items, bool horizontal) {
    constexpr float kTouch = 0.5f;  // boxes that only touch are apart
    auto low = [horizontal](const Placed& p) { return horizontal ? p.bounds.y : p.bounds.x; };
    auto high = [horizontal](const Placed& p) {
        return horizontal ? p.bounds.y + p.bounds.height : p.bounds.x + p.bounds.width;
    };
    std::stable_sort(items.begin(), items.end(), [&](const Placed& a, const Placed& b) { return low(a) < low(b); });
    std::vector<std::vector<Placed>> parts(1);
    float reach = high(items.front());
    parts.back().push_back(std::move(items.front()));
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (low(items[i]) >= reach - kTouch) parts.emplace_back();
        reach = std::max(reach, high(items[i]));
        parts.back().push_back(std::move(items[i]));
    }
    if (parts.size() == 1) {
        items = std::move(parts.front());
        return {};
    }
    return parts;
}

// Reading order of boxes on a page: bands one under another from the top; a band that
// no line across divides is split into columns in the language's direction (a side bar
// of tabs is read whole before or after the page beside it); what neither divides is
// read in rows.
void Emit(std::vector<Placed>& items, bool rightToLeft, std::vector<engine::Selectable*>& order) {
    if (items.empty()) return;
    std::vector<std::vector<Placed>> parts = Cut(items, true);
    if (parts.empty()) {
        parts = Cut(items, false);
        if (rightToLeft) std::reverse(parts.begin(), parts.end());
    }
    if (parts.empty()) {
        EmitRows(items, rightToLeft, order);
        return;
    }
    for (std::vector<Placed>& part : parts) Emit(part, rightToLeft, order);
}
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
    struct Found {
        engine::Selectable* control;
        engine::Rect bounds;
        const engine::ScrollRect* scroll;
    };
    std::vector<Found> found;
    for (engine::Selectable* control : all) {
        const bool clickable = dynamic_cast<engine::Button*>(control) || dynamic_cast<engine::Toggle*>(control);
        if (!clickable || !control->IsInteractable()) continue;
        if (engine::ViewGroup::EffectiveAlpha(control->GetNode()) < kVisibleAlpha) continue;
        engine::Rect r = engine::RectLayout::ScreenBounds(control->GetNode());
        // A control in a scroll view is offered wherever it is scrolled to (Tab brings it
        // into view) and ordered where it stands with the view scrolled to the top, so the
        // order does not change as the view scrolls; any other must be on screen.
        const auto* scroll = control->GetNode().GetComponentInParent<engine::ScrollRect>();
        if (scroll && !scroll->Content()) scroll = nullptr;
        if (scroll) {
            r.y += engine::RectLayout::ScreenBounds(*scroll->Viewport()).y -
                   engine::RectLayout::ScreenBounds(*scroll->Content()).y;
        }
        if (r.width < 1 || r.height < 1 ||
            (!scroll && (r.x + r.width <= 0 || r.y + r.height <= 0 || r.x >= screen.x || r.y >= screen.y)))
            continue;
        found.push_back({control, r, scroll});
    }
    // What a tap at its middle would not reach is not offered either: a control under
    // another (a theme under its lock cover, which asks for the price instead; a calendar
    // under its guide), or a backdrop behind a dialog's window.
    std::vector<Found> kept;
    for (const Found& f : found)
        if (TapReaches(*f.control, f.scroll, screen)) kept.push_back(f);
    // The controls keep the grouping of the nodes that hold them: each node holding
    // several is one block (a scroll view's where its view stands), so a column of
    // switches beside a column of entries is read as columns, and a bar as a bar.
    std::map<const engine::Node*, const Found*> controlAt;
    std::set<const engine::Node*> holders;
    for (const Found& f : kept) {
        controlAt[&f.control->GetNode()] = &f;
        for (const engine::Node* up = f.control->GetNode().Parent(); up && up != &layer; up = up->Parent())
            holders.insert(up);
    }
    std::function<std::vector<Placed>(const engine::Node&)> group = [&](const engine::Node& node) {
        std::vector<Placed> items;
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            const engine::Node* child = node.Child(i);
            if (const auto at = controlAt.find(child); at != controlAt.end())
                items.push_back({at->second->control, at->second->bounds, {}});
            if (!holders.count(child)) continue;
            std::vector<Placed> inside = group(*child);
            if (inside.empty()) continue;
            const auto* scroll = child->GetComponent<engine::ScrollRect>();
            if (inside.size() == 1 && !scroll) {
                items.push_back(std::move(inside.front()));
                continue;
            }
            engine::Rect bounds = inside.front().bounds;
            for (const Placed& p : inside) bounds = Union(bounds, p.bounds);
            if (scroll && scroll->Viewport()) bounds = engine::RectLayout::ScreenBounds(*scroll->Viewport());
            items.push_back({nullptr, bounds, std::move(inside)});
        }
        return items;
    };
    std::vector<Placed> placed = group(layer);
    std::vector<engine::Selectable*> order;
    Emit(placed, rightToLeft, order);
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
