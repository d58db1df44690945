#pragma once
// The older layout mechanism: per layout one list of placement records parallel to
// one list of elements. No game path drives it; it can be bound to interface events.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "presentation/Layout.h"
#include "presentation/LayoutElement.h"

namespace tripeaks {

class AdaptiveManager : public engine::Component {
public:
    static AdaptiveManager* Instance() { return instance; }

    std::vector<Layout> layouts;
    std::vector<engine::WeakRef<LayoutElement>> elements;
    std::function<void(int)> ChangeCallBack;
    int currentLayout = 0;

    void SetLayout(int i);
    float GetLayoutMatch(int i) const;
    int GetCurrentLayoutID() const { return currentLayout; }
    float GetCurrentScale() const { return GetScale(currentLayout); }
    float GetScale(int i) const;
    void SetScreenSize(float width, float height) { screenWidth_ = width; screenHeight_ = height; }

    void Awake() override;
    void OnDestroy() override;

private:
    static AdaptiveManager* instance;
    float screenWidth_ = 1080;
    float screenHeight_ = 1920;
};

}  // namespace tripeaks
