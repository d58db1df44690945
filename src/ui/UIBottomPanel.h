#pragma once
// The bottom bar with the five game buttons (settings, themes, new game, hint, undo).
// It hides itself after 5 s of play without a click when the player wants that, turns
// its order over for left-handed play, pulses the new-game button while a finished game
// lies open and the undo button when asked, and dims the hint and undo buttons. In the
// landscape layouts its buttons ride in the side menu along the screen edge.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Node;
class ViewGroup;
}  // namespace engine

namespace tripeaks {

class UIManager;

class UIBottomPanel : public engine::Component {
public:
    static constexpr const char* settingButton = "setting";
    static constexpr const char* themeButton = "theme";
    static constexpr const char* newgameButton = "newgame";
    static constexpr const char* hintButton = "hint";
    static constexpr const char* undoButton = "undo";
    // Seconds of stillness before the bar hides itself.
    static constexpr float HideDelay = 5.0f;

    explicit UIBottomPanel(UIManager& manager) : manager(manager) {}

    // Red dots, handedness and layout at start.
    void Init();
    // A bar button was clicked.
    void OnButtonClick(const std::string& buttonName);
    // Shows or hides the bar (the mode tag slides along); Show() toggles.
    void Show(bool b);
    void Show() { Show(!isShow); }
    void HintButtonDisable(bool b);
    void UndoButtonDisable(bool b);
    // Whether the hint and undo buttons show themselves disabled (dimmed).
    bool HintDisabled() const;
    bool UndoDisabled() const;
    void ShowUndoAni(bool b);
    void ShowRedPoint(bool b);
    void ShowSetting_redPoint(bool b);
    // A game is dealt and not yet won: the bar may hide itself and the new-game
    // button stops pulsing.
    void SetPlaying(bool on) { playing = on; }
    // Orders the row for the stored handedness.
    void ChangeLeftHandMode();
    void OnLayoutChange(int layout, float scale);

    std::vector<engine::Node*> buttomTransforms;
    std::vector<engine::ViewGroup*> cg_hints, cg_undos, cg_redPoints;
    std::vector<engine::Node*> setting_redPoints;
    engine::ViewGroup* cg = nullptr;
    engine::TweenHandle tweenerNewgame, tweenerUndo;
    float timer = HideDelay;
    bool isShow = true;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    UIManager& manager;
    engine::Node* row = nullptr;
    engine::ViewGroup* rowGroup = nullptr;
    // The row's group, and the side menu's while it carries the row, follow isShow.
    void ApplyShown();
    int layoutToken = 0;
    bool playing = false;
};

}  // namespace tripeaks
