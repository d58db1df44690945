#pragma once
// Holds the screen layouts, the current screen layout id (0 portrait, 1 portrait
// left-handed, 2 landscape, 3 landscape left-handed) and scale, and tells every
// listener, in ascending priority, whenever a layout is applied.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "presentation/LayoutInfo.h"

namespace tripeaks {

class AdaptiveController : public engine::Component {
public:
    using Listener = std::function<void(int, float)>;
    struct Callback {
        Listener callback;
        int priority = 0;
        int token = 0;
    };

    // The priority the table, the game states and the panels lay themselves out at:
    // after the adaptive elements (priority 0 unless their template gives another).
    static constexpr int kGameLayoutPriority = 100;

    // The shipped table: 1080x1920 for ids 0 and 1, 1920x1080 for ids 2 and 3.
    static std::vector<LayoutInfo> DefaultLayouts();

    AdaptiveController() : layoutInfos(DefaultLayouts()) {}

    static AdaptiveController* Instance() { return instance; }

    int CurrentLayout() const { return layoutID; }
    // Applies layout `id` with its own match.
    void CurrentLayout(int id);
    void SetCurrentLayout(int index, float match);
    float CurrentScale() const { return scale; }
    // The scale layout `id` would have now with its own match (the id must be valid).
    float Scale(int id) const;

    // Registers a listener after the last one with priority <= `priority`; returns a
    // token for RemoveLinser.
    int AddLinser(Listener callback, int priority);
    void RemoveLinser(int token);

    // The screen in pixels; the scene controller updates it on every size change.
    void SetScreenSize(float width, float height);
    float ScreenWidth() const { return screenWidth_; }
    float ScreenHeight() const { return screenHeight_; }

    void Awake() override;
    void OnDestroy() override;

    std::vector<Callback> ChangeCallBacks;
    std::vector<LayoutInfo> layoutInfos;
    int layoutID = 0;
    float scale = 1;

private:
    void Apply(int index, float match);

    static AdaptiveController* instance;
    float screenWidth_ = 1080;
    float screenHeight_ = 1920;
    int nextToken_ = 1;
};

}  // namespace tripeaks
