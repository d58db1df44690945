#pragma once
// Keeps a panel's window clear of the bars. A window whose designed place reaches
// under the top bar, in portrait under the bottom bar and the mode tag above it, or in
// landscape under the side menu (in portrait also under the coin counter while a panel
// holds it), moves into the room beside them and, where it is
// still too large, shrinks to fit; a window edge then never cuts through a bar's
// caption. Windows clear of the bars stay as designed.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tripeaks {

class UIManager;

class UIWindowFit : public engine::Component {
public:
    // The room's bars, in layer units: the top bar's height, the height the bottom bar
    // and the mode tag take, and the side menu's thickness on the left or the right (0
    // without one).
    struct Bars {
        float top = 0;
        float bottom = 0;
        float left = 0;
        float right = 0;
    };
    struct Placement {
        engine::Vec2 position;  // from the canvas centre, y up
        float scale = 1;
    };
    // Space kept between a fitted window and the bars or the screen's edges.
    static constexpr float kMargin = 12.0f;

    explicit UIWindowFit(UIManager& manager) : manager(manager) {}

    // Where a window of `size` designed at `designed` stands on a canvas of `canvas`
    // with `bars`: as designed when it reaches under no bar, else inside the room.
    static Placement Fit(engine::Vec2 canvas, engine::Vec2 size, engine::Vec2 designed, const Bars& bars);

    // The bars of the current layout as `manager` has them.
    static Bars BarsOf(const UIManager& manager);

    // Records the designed place.
    void Awake() override;
    // Fits a window anchored and pivoted at the centre again whenever the canvas, the
    // layout, its size or the bars changed.
    void LateUpdate() override;

private:
    UIManager& manager;
    engine::Vec2 designed;
    engine::Vec2 lastCanvas, lastSize;
    int lastLayout = -1;
    Bars lastBars;
};

}  // namespace tripeaks
