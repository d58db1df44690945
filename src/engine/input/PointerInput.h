#pragma once
// The single pointer and the back key. Mouse and finger events (from the event pump
// or injected by the script driver) are queued and dispatched in the input phase:
// the front-most node under the pointer that takes touches is found (graphics with
// the raycast flag, inside their rectangle and clip, under view groups that block
// touches), and down / up / click / drag events go to the first handler on it or its
// ancestors. Only one pointer is followed at a time; other fingers are ignored.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SdlTypes.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class Node;
class Component;

class PointerInput {
public:
    // `screenSize` gives the current screen in pixels (touch positions are normalised).
    explicit PointerInput(std::function<Vec2()> screenSize);

    // Feeds a system event: mouse buttons/motion, finger down/up/motion, Escape and
    // the Android back key. Other events are ignored.
    void HandleEvent(const SDL_Event& event);
    // Dispatches what was queued since the last call, against the tree under `root`.
    void Dispatch(Node& root);

    // The back key went down during the last dispatched frame.
    bool BackPressed() const { return backPressed_; }
    // The pointer went down during the last dispatched frame (anywhere).
    bool PointerWentDown() const { return wentDown_; }
    bool PointerHeld() const { return pressed_; }
    Vec2 PointerPosition() const { return position_; }

    // The front-most node under a screen point that takes touches, or null.
    static Node* HitTest(Node& root, Vec2 screen);
    // Pixels the pointer must move before a press turns into a drag.
    static constexpr float DragThreshold = 10;

private:
    enum class Kind { Down, Move, Up };
    struct Queued {
        Kind kind;
        Vec2 position;
    };
    void Down(Node& root, Vec2 p);
    void Move(Vec2 p);
    void Up(Node& root, Vec2 p);

    std::function<Vec2()> screenSize_;
    std::vector<Queued> queue_;
    bool backQueued_ = false;
    bool backPressed_ = false;
    bool wentDown_ = false;
    bool pressed_ = false;
    bool fingerOwnsPointer_ = false;
    FingerId finger_ = 0;
    Vec2 position_{};
    PointerEvent event_;
    WeakRef<Component> downHandler_;   // took OnPointerDown
    WeakRef<Component> upHandler_;     // gets OnPointerUp
    WeakRef<Component> clickHandler_;  // candidate for OnPointerClick
    WeakRef<Component> dragHandler_;   // candidate for, or holder of, the drag
};

}  // namespace engine
