#pragma once
// The small tag naming the current game mode. It slides out of sight (300 units to the
// side) when the bottom bar hides and back when it shows; a slide can turn half-way.

#include <vector>

#include "data/DataManager.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
class ViewGroup;
}  // namespace engine

namespace tripeaks {

class UIManager;

class UIModeTip : public engine::Component {
public:
    static constexpr const char* keyWin = "活局模式";        // lang-key: "活局模式"
    static constexpr const char* keyRandom = "随机模式";     // lang-key: "随机模式"
    static constexpr const char* keyDaily = "每日挑战模式";  // lang-key: "每日挑战模式"
    static constexpr float SlideTime = 0.3f;

    explicit UIModeTip(UIManager& manager) : manager(manager) {}

    // Every label shows the name of `mode`; the tag becomes visible.
    void UpdateText(DataManager::GameMode mode);
    // Visible or not at once.
    void Show(bool b);
    // Slides in (true) or out.
    void ShowAni(bool b);
    // Left-handed play mirrors the tag to the right edge; it hides past its own edge
    // either way.
    void SetLeftHanded(bool left);
    bool Sliding() const { return sliding; }

    std::vector<engine::Text*> texts;
    engine::ViewGroup* cg = nullptr;
    bool isShow = true;
    float aniTimer = SlideTime;

    void Awake() override;
    void Update() override;

private:
    engine::Vec3 Hidden() const;

    UIManager& manager;
    engine::Vec3 origin{};
    bool leftHanded = false;
    bool sliding = false;
};

}  // namespace tripeaks
