#pragma once
// The targets run round a rectangle inset from the screen edges (in screen pixels): a
// loop over its four corners, played as a LoopPathAnimation.

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class RectangleAnimation final : public BaseWinAnimation {
public:
    // The insets from each edge, then the travel time, the easing code, the circuits and
    // the time to fly into the slots.
    RectangleAnimation& Setting(float top, float bottom, float left, float right, float time, int ease, int loop,
                                float moveTime);
    // Left = right = width, top = bottom = height.
    RectangleAnimation& Setting(float width, float height, float time, int ease, int loop, float moveTime);
    // x for left and right, y for top and bottom.
    RectangleAnimation& Setting(engine::Vec2 offSize, float time, int ease, int loop, float moveTime);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    float offTop = 0, offBottom = 0, offleft = 0, offright = 0;
    float moveTime = 0;
    float time = 0;
    int ease = 1;
    int loop = 1;
};

}  // namespace tripeaks
