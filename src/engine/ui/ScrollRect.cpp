/*
 * Turns pointer drags into the content's anchored y, where 0 is the top and larger values lie
 * further down. OnBeginDrag records the press, OnDrag places the content relative to it, and
 * LateUpdate measures the speed during the drag, then glides or springs back after the release.
 * These moves go through SetOffset, which tells the listeners. velocity_ carries the glide and
 * springVelocity_ the return from past an end; a touch, a disable or a directly set position
 * clears both.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectLayout.h"

namespace engine {

Node* ScrollRect::Content() const { return content_.Get(); }
void ScrollRect::SetContent(Node* content) { content_ = content; }
Node* ScrollRect::Viewport() const { return viewport_ ? viewport_.Get() : &GetNode(); }
void ScrollRect::SetViewport(Node* viewport) { viewport_ = viewport; }

namespace {

// How far content pulled past an end follows the finger: less and less the further.
float RubberBand(float over, float viewSize) {
    // The result approaches the view size however far the pull goes: in a 1000-unit view, a pull
    // of 1000 moves the content about 355.
    if (viewSize <= 0) return 0;
    float sign = over < 0 ? -1.f : 1.f;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring toward `target` taking about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division finite when the elasticity is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x), so a long frame still moves toward the target instead of blowing up.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

float FrameSeconds() {
    return Engine::HasInstance() ? Engine::Instance().GetTime().UnscaledDeltaTime() : 1.f / 60.f;
}

}  // namespace

float ScrollRect::Range() const {
    Node* content = content_.Get();
    if (!content) return 0;
    // Content shorter than the viewport gives 0, which also keeps the clamp bounds in LateUpdate
    // in order.
    return std::max(0.f, RectLayout::Size(*content).y - RectLayout::Size(*Viewport()).y);
}

float ScrollRect::Offset() const {
    Node* content = content_.Get();
    return content ? content->AnchoredPosition().y : 0;
}

void ScrollRect::SetOffset(float offset) {
    Node* content = content_.Get();
    // An unchanged offset returns early, so listeners hear only of real moves.
    if (!content || offset == content->AnchoredPosition().y) return;
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
    onValueChanged_.Invoke(VerticalNormalizedPosition());
}

float ScrollRect::VisibleFraction() const {
    Node* content = content_.Get();
    const float height = content ? RectLayout::Size(*content).y : 0;
    return height > 0 ? std::min(1.f, RectLayout::Size(*Viewport()).y / height) : 1.f;
}

float ScrollRect::VerticalNormalizedPosition() const {
    float range = Range();
    if (range <= 0) return 1;
    // With a range of 600, an offset of 150 reads 0.75; content pulled past an end still reads 1
    // or 0.
    return std::clamp(1 - Offset() / range, 0.f, 1.f);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    value = std::clamp(value, 0.f, 1.f);
    // Both speeds are cleared before the jump, or the next LateUpdate would carry the content away
    // from the new place.
    velocity_ = 0;
    springVelocity_ = 0;
    SetOffset((1 - value) * Range());
}

float ScrollRect::ScreenToLayer() const {
    float scale = RectLayout::ToScreen(*Viewport()).AxisScale().y;
    // At 2 pixels per unit, a 50-pixel drag becomes 25 units.
    return scale > 0 ? 1 / scale : 1;
}

void ScrollRect::OnPointerDown(PointerEvent& /*event*/) {
    if (!IsActiveAndEnabled()) return;
    velocity_ = 0;  // a touch catches the gliding content
    springVelocity_ = 0;
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!IsActiveAndEnabled() || !content_) return;
    dragging_ = true;
    velocity_ = 0;
    dragStartOffset_ = Offset();
    dragStartPointer_ = event.pressPosition.y;  // the content follows the finger from the press
    lastOffset_ = dragStartOffset_;
    event.used = true;
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!dragging_ || !IsActiveAndEnabled()) return;
    // Moving the finger up (screen y falls) moves the content up: further down the list.
    float offset = dragStartOffset_ + (dragStartPointer_ - event.position.y) * ScreenToLayer();
    float range = Range();
    float view = RectLayout::Size(*Viewport()).y;
    // The band applies to the offset worked out from the press, so resistance does not build up
    // from one event to the next.
    if (offset < 0) offset = RubberBand(offset, view);
    else if (offset > range) offset = range + RubberBand(offset - range, view);
    SetOffset(offset);
    event.used = true;
}

void ScrollRect::OnEndDrag(PointerEvent& /*event*/) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = 0;
    springVelocity_ = 0;
}

void ScrollRect::LateUpdate() {
    if (!content_) return;
    float dt = FrameSeconds();
    if (dt <= 0) return;
    float offset = Offset();
    if (dragging_) {
        // The release speed is the recent drag speed, smoothed over a few frames.
        float now = (offset - lastOffset_) / dt;
        // At 60 frames per second each new speed weighs about a sixth; a frame of 0.1 seconds or
        // longer replaces the old speed entirely.
        velocity_ = Lerp(velocity_, now, std::min(1.f, dt * 10));
        lastOffset_ = offset;
        return;
    }
    float range = Range();
    float bound = std::clamp(offset, 0.f, range);
    if (offset != bound) {
        // Past an end: spring back, the remaining glide absorbed by the spring.
        if (springVelocity_ == 0) springVelocity_ = velocity_;
        // The spring now owns the motion; a glide left here would resume once the content is back
        // in range.
        velocity_ = 0;
        float next = SmoothDamp(offset, bound, springVelocity_, elasticity_, dt);
        // The spring only nears its target, so the last half unit is snapped to end it.
        if (std::fabs(next - bound) < 0.5f) {
            next = bound;
            springVelocity_ = 0;
        }
        SetOffset(next);
        return;
    }
    springVelocity_ = 0;
    if (!inertia_ || velocity_ == 0) return;
    // Raising the rate to the frame time makes the slowdown independent of frame rate: at 0.135, a
    // speed of 1000 is 135 after one second.
    velocity_ *= std::pow(decelerationRate_, dt);
    if (std::fabs(velocity_) < 1) {
        velocity_ = 0;
        return;
    }
    SetOffset(offset + velocity_ * dt);
}

}  // namespace engine
