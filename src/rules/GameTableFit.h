#pragma once
// How the table is fitted to the screen: where the tableau's origin lies, how wide the
// tableau may be and how much of the screen the stock's fan may use. Portrait screens
// give the tableau the full width, at one of two heights by their proportions;
// landscape screens keep a side strip free for the side menu and shrink and lower the
// tableau by layout so that wide screens are not overfilled.

#include "engine/core/Math.h"

namespace tripeaks {

class GameTableFit {
public:
    struct Result {
        engine::Vec2 origin;  // the tableau's origin, table pixels (origin at the screen centre, y up)
        float width = 0;      // width the tableau may use, pixels
        float stockShare = 0; // fraction of the screen width the stock's fan may use
    };

    // Landscape tuning of one layout: over how much extra aspect ratio the tableau
    // shrinks (s), to which height ratio (dmin), and the downward shift e at t = 0 and 1.
    struct LandscapeTuning {
        float s;
        float dmin;
        float eStart;
        float eEnd;
    };

    // The fitting of a `width` x `height` pixel screen for layout `layout`, with the
    // interface canvas `canvasWidth` x `canvasHeight` layer units and the stock beside
    // the waste pile on the side `leftHanded` chooses.
    static Result Compute(float width, float height, float canvasWidth, float canvasHeight, int layout,
                          bool leftHanded);

    // The landscape height ratio d and shift e for layout `layout` at aspect ratio `r`
    // (of the screen without its side strip).
    static engine::Vec2 LandscapeRatio(int layout, float r);
};

}  // namespace tripeaks
