/*
 * Reduces a rectangle to four corner points and leaves the slots, circuits and timing to a loop
 * animation. The shorter Setting overloads feed the full one, and SetUp reads the screen size when
 * called, so the corners match the screen at that moment.
 */
#include "celebration/RectangleAnimation.h"

#include "celebration/LoopPathAnimation.h"
#include "celebration/WinAniKit.h"

namespace tripeaks {

RectangleAnimation& RectangleAnimation::Setting(float top, float bottom, float left, float right, float t, int e,
                                                int l, float move) {
    offTop = top;
    offBottom = bottom;
    offleft = left;
    offright = right;
    time = t;
    ease = e;
    loop = l;
    moveTime = move;
    return *this;
}

RectangleAnimation& RectangleAnimation::Setting(float width, float height, float t, int e, int l, float move) {
    return Setting(height, height, width, width, t, e, l, move);
}

RectangleAnimation& RectangleAnimation::Setting(engine::Vec2 offSize, float t, int e, int l, float move) {
    return Setting(offSize.y, offSize.y, offSize.x, offSize.x, t, e, l, move);
}

engine::SequenceHandle RectangleAnimation::SetUp(const WinTargets& targets) {
    const engine::Vec2 screen = winani::ScreenSize();
    const float w = screen.x, h = screen.y;
    // Clockwise from the upper left, about a centre at 0. A width of 1000 and `offright` 100 put
    // the right side at x = 450.
    const std::vector<engine::Vec3> corners = {{(offleft - w) / 2, (h - offTop) / 2, 0},
                                               {(w - offright) / 2, (h - offTop) / 2, 0},
                                               {(w - offright) / 2, (offBottom - h) / 2, 0},
                                               {(offleft - w) / 2, (offBottom - h) / 2, 0}};
    LoopPathAnimation loopPath;
    // The corners are already in final units, hence size 1. A whole `loop` leaves no fraction, so
    // targets finish in their own slots.
    loopPath.Setting(corners, time, ease, static_cast<float>(loop), 1.0f, moveTime);
    return loopPath.Play(targets);
}

}  // namespace tripeaks
