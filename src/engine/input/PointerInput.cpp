/*
 * Turns SDL mouse, finger and back-key events into calls on component handlers. HandleEvent just
 * queues; Dispatch replays the queue in order against the node tree. A press picks its handlers
 * once, and the moves and release that follow go to those same handlers through weak references.
 * Mouse and finger share one pressed state, so a single press is followed at a time.
 */
#include "engine/input/PointerInput.h"

#include <cmath>

#include <SDL.h>

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ViewGroup.h"

namespace engine {
namespace {

// What a node passes down to its children during the hit walk.
struct HitState {
    Affine toScreen;
    Vec2 size;
    Vec2 pivot;
    bool touches = true;  // no view group above refuses touches
};

// A point that cannot be mapped back into local space counts as outside.
bool Inside(const Affine& toScreen, const Rect& rect, Vec2 screen) {
    Vec2 local;
    return toScreen.InverseApply2D(screen, local) && rect.Contains(local);
}

// Returns the front-most node that takes the point, or null. An inactive node, or one scheduled
// for destruction, hides its whole subtree.
Node* HitNode(Node& node, const HitState& parent, Vec2 screen) {
    if (!node.ActiveSelf() || node.DestroyScheduled()) return nullptr;
    const RectData& r = node.Rect();
    HitState state;
    state.toScreen = parent.toScreen * RectLayout::LocalMatrix(node, parent.size, parent.pivot);
    // The anchors add a share of the parent's size: a size of -20 with anchors 0 to 1 in a parent
    // 200 wide gives 180.
    state.size = {r.size.x + (r.anchorMax.x - r.anchorMin.x) * parent.size.x,
                  r.size.y + (r.anchorMax.y - r.anchorMin.y) * parent.size.y};
    state.pivot = r.pivot;
    state.touches = parent.touches;
    // Local coordinates have their origin at the pivot: a width of 180 with pivot 0.5 spans -90 to
    // 90.
    Rect local{-r.pivot.x * state.size.x, -r.pivot.y * state.size.y, state.size.x, state.size.y};
    for (const auto& component : node.Components()) {
        if (!component->Enabled() || component->IsDestroyed()) continue;
        if (auto* group = dynamic_cast<const ViewGroup*>(component.get())) {
            // A group that ignores its parents drops the inherited refusal, so its own setting
            // alone decides.
            state.touches = (group->IgnoreParentGroups() || state.touches) && group->BlocksTouches();
        } else if (dynamic_cast<const RectClip*>(component.get())) {
            // This returns before the children are visited, so they are clipped too.
            if (!Inside(state.toScreen, local, screen)) return nullptr;  // clipped away
        }
    }
    // Later siblings are drawn on top, children on top of their parent: test them first.
    for (std::size_t i = node.ChildCount(); i-- > 0;) {
        if (Node* hit = HitNode(*node.Child(i), state, screen)) return hit;
    }
    // Tested after the children, because a group further down may ignore this refusal and still
    // take the touch.
    if (!state.touches) return nullptr;
    for (const auto& component : node.Components()) {
        auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->Enabled() && !graphic->IsDestroyed() && graphic->RaycastTarget() &&
            Inside(state.toScreen, local, screen))
            return &node;
    }
    return nullptr;
}

// Walks up from the hit node, so a press on a label can reach a control above it. It returns the
// Component, not the interface, because the weak references need an Object. A null start gives
// null.
template <class Handler>
Component* FindHandler(Node* from) {
    for (Node* node = from; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (!component->Enabled() || component->IsDestroyed()) continue;
            if (dynamic_cast<Handler*>(component.get())) return component.get();
        }
    }
    return nullptr;
}

// Checked again at each delivery, since a handler may be disabled or destroyed after the press,
// even by the callback just before.
template <class Handler>
Handler* Live(const WeakRef<Component>& ref) {
    Component* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled()) return nullptr;
    return dynamic_cast<Handler*>(c);
}

}  // namespace

PointerInput::PointerInput(std::function<Vec2()> screenSize) : screenSize_(std::move(screenSize)) {}

// The root supplies the starting size and transform but is never returned itself, and its
// components are not consulted.
Node* PointerInput::HitTest(Node& root, Vec2 screen) {
    if (!root.ActiveSelf()) return nullptr;
    HitState state{RectLayout::RootToScreen(root.Rect().size), root.Rect().size, {0.5f, 0.5f}, true};
    for (std::size_t i = root.ChildCount(); i-- > 0;) {
        if (Node* hit = HitNode(*root.Child(i), state, screen)) return hit;
    }
    return nullptr;
}

void PointerInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them are ignored.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            queue_.push_back({e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                              {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            queue_.push_back({Kind::Move, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // One finger at a time: the first one down owns the pointer until it lifts.
            if (e.type == SDL_FINGERDOWN) {
                if (fingerOwnsPointer_) return;
                fingerOwnsPointer_ = true;
                finger_ = e.tfinger.fingerId;
            } else if (!fingerOwnsPointer_ || e.tfinger.fingerId != finger_) {
                return;
            }
            Vec2 size = screenSize_ ? screenSize_() : Vec2{1, 1};
            // SDL gives finger positions as fractions of the window: 0.25 on a screen 800 wide
            // becomes 200.
            Vec2 p{e.tfinger.x * size.x, e.tfinger.y * size.y};
            Kind kind = e.type == SDL_FINGERDOWN ? Kind::Down : e.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
            // Given up when the lift is queued, so another finger can press before the next
            // Dispatch.
            if (kind == Kind::Up) fingerOwnsPointer_ = false;
            queue_.push_back({kind, p});
            break;
        }
        case SDL_KEYDOWN:
            // Key repeats are skipped, so holding the key does not signal back again.
            if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                backQueued_ = true;
            break;
        default:
            break;
    }
}

void PointerInput::Dispatch(Node& root) {
    // Holds until the next Dispatch; several presses queued in between merge into one.
    backPressed_ = backQueued_;
    backQueued_ = false;
    wentDown_ = false;
    std::vector<Queued> queue;
    queue.swap(queue_);  // handlers may inject more: those wait for the next frame
    for (const Queued& q : queue) {
        switch (q.kind) {
            case Kind::Down: Down(root, q.position); break;
            case Kind::Move: Move(q.position); break;
            case Kind::Up: Up(root, q.position); break;
        }
    }
}

void PointerInput::Down(Node& root, Vec2 p) {
    if (pressed_) return;  // a second press before the release is not followed
    // Set even when nothing is hit, so the matching release is still consumed.
    pressed_ = true;
    wentDown_ = true;
    position_ = p;
    Node* target = HitTest(root, p);
    event_ = PointerEvent{};
    event_.position = event_.pressPosition = p;
    event_.target = target;
    // Each interface is looked up separately, so a button may take the click while an ancestor
    // takes the drag. All are found before OnPointerDown runs, which may change the tree.
    downHandler_ = FindHandler<IPointerDownHandler>(target);
    upHandler_ = FindHandler<IPointerUpHandler>(target);
    clickHandler_ = FindHandler<IPointerClickHandler>(target);
    dragHandler_ = FindHandler<IDragHandler>(target);
    if (auto* h = Live<IPointerDownHandler>(downHandler_)) h->OnPointerDown(event_);
}

void PointerInput::Move(Vec2 p) {
    Vec2 delta = p - position_;
    // Updated without a press and below the threshold too, so a delta covers one step. Pressed at
    // x 100 and moved to 103, then 112, the second delta is 9, not 12.
    position_ = p;
    if (!pressed_) return;
    event_.delta = delta;
    event_.position = p;
    if (!event_.dragging) {
        Vec2 moved = p - event_.pressPosition;
        if (std::sqrt(moved.x * moved.x + moved.y * moved.y) < DragThreshold) return;
        auto* h = Live<IDragHandler>(dragHandler_);
        // Without a live drag handler the press never becomes a drag, so it can still click
        // however far it moved.
        if (!h) return;
        event_.dragging = true;
        clickHandler_ = nullptr;  // a drag is not a click
        h->OnBeginDrag(event_);
    }
    // The move that begins the drag is also delivered as its first OnDrag, unless OnBeginDrag
    // disabled the handler.
    if (auto* h = Live<IDragHandler>(dragHandler_)) h->OnDrag(event_);
}

void PointerInput::Up(Node& root, Vec2 p) {
    if (!pressed_) return;
    // A release at a new position is first handled as a move, so it can still start a drag and
    // cancel the click.
    if (p.x != position_.x || p.y != position_.y) Move(p);
    pressed_ = false;
    event_.position = p;
    event_.delta = {};
    // OnPointerUp comes before OnEndDrag or OnPointerClick.
    if (auto* h = Live<IPointerUpHandler>(upHandler_)) h->OnPointerUp(event_);
    if (event_.dragging) {
        if (auto* h = Live<IDragHandler>(dragHandler_)) h->OnEndDrag(event_);
    } else if (auto* h = Live<IPointerClickHandler>(clickHandler_)) {
        // A click only when released over the same control that took the press.
        if (FindHandler<IPointerClickHandler>(HitTest(root, p)) == clickHandler_.Get()) h->OnPointerClick(event_);
    }
    downHandler_ = upHandler_ = clickHandler_ = dragHandler_ = nullptr;
    event_.dragging = false;
}

}  // namespace engine
