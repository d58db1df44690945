#pragma once
// The table background: shows the chosen background picture of the theme resources,
// fitted to cover the whole screen (keeping the picture's shape, a hair larger so no
// edge shows), the landscape picture in the landscape layouts, and turns a touch on
// the bare table (outside cards and controls) into a toggle of the bottom bar that
// also stops a running hint.

#include <functional>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace tripeaks {

class AdaptiveController;
class ResoucesManager;

class UIBackgroud : public engine::Component, public engine::IPointerDownHandler {
public:
    // Layout listeners' priority: with the game core and the panels.
    static constexpr int kLayoutPriority = 100;
    // How much larger than the screen the picture is drawn, so rounding never shows a
    // one-pixel seam at an edge.
    static constexpr float kOverscan = 1.001f;

    // Over `resources` and `adaptive` (not owned; both outlive the component; adaptive
    // may be null: then the layout is never re-applied). `onTableTap` runs when a touch
    // goes down on the bare table.
    UIBackgroud(ResoucesManager& resources, AdaptiveController* adaptive, std::function<void()> onTableTap);

    // Shows background `index` (one without a picture shows background 0, logged).
    void SetBackground(int index);
    // Whether the background takes touches (the bare-table tap).
    void SetRaycastTarget(bool b);
    // The index shown.
    int bgIndex = 0;

    void Awake() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEvent& event) override;

private:
    void Fit();

    ResoucesManager& resources;
    AdaptiveController* adaptive;
    std::function<void()> onTableTap;
    engine::Image* image = nullptr;
    int layoutToken = -1;
};

}  // namespace tripeaks
