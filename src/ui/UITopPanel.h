#pragma once
// The top bar: score, time and moves, each a localised format text; in the landscape
// layouts the bar makes room at its ends and shows the mode box at the outer edge.

#include "engine/scene/Component.h"

namespace engine {
class HorizontalLayout;
class Node;
class Text;
}  // namespace engine

namespace tripeaks {

class UIManager;

class UITopPanel : public engine::Component {
public:
    static constexpr const char* key_score = "分数:";  // lang-key: "分数:"
    static constexpr const char* key_time = "时间:";   // lang-key: "时间:"
    static constexpr const char* key_move = "移动:";   // lang-key: "移动:"
    static constexpr const char* TimerStye = "00";

    explicit UITopPanel(UIManager& manager) : manager(manager) {}

    // Follows the language and the screen layout from now on.
    void Init();
    // Show the score and the move count they are told (kept for a language change).
    void SetScoreText(int score);
    void SetMoveText(int moves);
    // Writes the clock unless `t` is the second already shown (`froce` writes anyway).
    void SetTimeText(int t, bool froce);
    void OnLanguageChange();
    void OnLayoutChange(int layout, float scale);

    engine::Text* text_score = nullptr;
    engine::Text* text_time = nullptr;
    engine::Text* text_move = nullptr;
    engine::Node* mode_trm = nullptr;
    engine::HorizontalLayout* layoutGroup = nullptr;
    int time_int = -1;
    int score_int = 0;
    int move_int = 0;

    void Awake() override;
    void OnDestroy() override;

private:
    UIManager& manager;
    int layoutToken = 0;
};

}  // namespace tripeaks
