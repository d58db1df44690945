#pragma once
// A vertical scroll view: the content node moves up and down inside the viewport when
// dragged, keeps gliding after release (inertia), and springs back when pulled past
// either end (elastic). The normalised position is 1 at the top, 0 at the bottom.
// The viewport is the scroll view's own node unless one is set; give it a RectClip.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/ui/Signal.h"

namespace engine {

class Node;

class ScrollRect : public Component, public IDragHandler, public IPointerDownHandler {
public:
    Node* Content() const;
    // The content's pivot should be at its top (pivot y 1, anchored at the viewport's top).
    void SetContent(Node* content);
    // The node the content scrolls in: the one set, else the scroll view's own.
    Node* Viewport() const;
    void SetViewport(Node* viewport);

    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Fraction of the speed kept per second after release (0.135 stops quickly).
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    // Seconds the content takes to spring back from past an end.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }

    // 1 shows the top of the content, 0 its bottom; clamped to 0..1. Content no
    // taller than the viewport always reads 1.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    // The share of the content the viewport shows (1 when the content fits).
    float VisibleFraction() const;
    Vec2 Velocity() const { return {0, velocity_}; }
    void StopMovement() { velocity_ = 0; }
    Signal<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // How far the content may travel: 0 at the top, positive when scrolled down.
    float Range() const;
    float Offset() const;
    void SetOffset(float offset);
    float ScreenToLayer() const;

    WeakRef<Node> content_;
    WeakRef<Node> viewport_;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float elasticity_ = 0.1f;
    bool dragging_ = false;
    float velocity_ = 0;       // layer units per second, positive scrolls down
    float dragStartOffset_ = 0;
    float dragStartPointer_ = 0;
    float lastOffset_ = 0;
    float springVelocity_ = 0;
    Signal<float> onValueChanged_;
};

}  // namespace engine
