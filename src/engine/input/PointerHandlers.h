#pragma once
// The pointer events a component can take by deriving from the matching interface.
// The input dispatcher finds the front-most node under the pointer that takes touches
// and hands each event to the first component on it or its ancestors that handles it.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Node;

// One pointer (the mouse or one finger) in screen pixels, y down from the top-left.
struct PointerEvent {
    Vec2 position;       // where the pointer is now
    Vec2 pressPosition;  // where it went down
    Vec2 delta;          // movement since the last event of this press
    WeakRef<Node> target;  // the node that was hit at the press
    bool dragging = false;
    // Set by a handler that consumed the event (e.g. a drag taken by a scroll view).
    bool used = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    // Sent to the handler that took the press, wherever the pointer is released.
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    // Released over the same handler that took the press, without a drag in between.
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // A drag starts once the pointer moved past the drag threshold.
    virtual void OnBeginDrag(PointerEvent& /*event*/) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent& /*event*/) {}
};

}  // namespace engine
