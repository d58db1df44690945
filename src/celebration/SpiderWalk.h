#pragma once
// Our own animation of the walking-cards figure: the anchor glides from one point to
// another while the legs step in two alternating groups of four (left front, right
// second, left third, right rear; then the others). A step draws a leg in along its
// pose to the knee, where both poses share their path, and reaches out along the
// other pose, so the cards never jump; each leg changes pose once per step time.

#include "engine/core/Math.h"
#include "engine/tween/SequenceHandle.h"

namespace tripeaks {

class SpiderCardAni;

class SpiderWalk {
public:
    // How far a stepping leg draws in (the poses share their paths up to here).
    static constexpr float kKnee = 0.45f;

    // A new sequence (playing from the next tween phase) that walks `figure` (already
    // initialised) from `from` to `to` in `seconds`, one step of each group every
    // `step` seconds; legs start fully out, alternate groups in alternate poses.
    static engine::SequenceHandle Walk(SpiderCardAni& figure, engine::Vec3 from, engine::Vec3 to, float seconds,
                                       float step);
    // Whether leg i steps in the first half of each step time.
    static bool FirstGroup(int leg);
};

}  // namespace tripeaks
