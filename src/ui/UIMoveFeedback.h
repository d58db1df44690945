#pragma once
// The table's answer to a play: its points ("+150") rise briefly from the played card
// and fade, and from the second play in a row a small counter ("Combo ×3") beside the
// waste pile shows the run, fading at a draw (or an undo back below two plays). Both are
// placed where no playable card lies (the uncovered tableau cards and the stock), so
// they never hide a move; they only show what the game core reported.
//
// Lives on a node of the table layer (pixels, y up) above the cards.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "rules/IMoveFeedback.h"

namespace engine {
class Image;
class Node;
class Sprite;
class Text;
class ViewGroup;
}  // namespace engine

namespace tripeaks {

class Game;

class UIMoveFeedback : public engine::Component, public IMoveFeedback {
public:
    // The points' rise in card heights, and its time in seconds.
    static constexpr float kRise = 0.45f;
    static constexpr float kRiseTime = 0.9f;
    // The counter's fade at the end of a run (seconds).
    static constexpr float kComboFade = 0.4f;
    // Labels in flight at once (a faster run reuses the oldest).
    static constexpr int kLabels = 4;
    // The counter's text key: "Combo ×{0}".
    static constexpr const char* comboKey = "连击 ×{0}";  // lang-key: "连击 ×{0}"

    // `game` outlives the component; `backing` (may be null) is the counter's pill.
    UIMoveFeedback(const Game& game, std::shared_ptr<engine::Sprite> backing);
    ~UIMoveFeedback() override;

    // Where a label of `size` rising `rise` from `slot` keeps clear of every rectangle of
    // `avoid` for its whole way and stays inside `bounds` (all table pixels, y up): the
    // first clear place stepping up from the slot, then to either side; when none is
    // clear, the one overlapping least. Returns the label's starting centre.
    static engine::Vec2 PointsPlace(engine::Vec2 slot, engine::Vec2 card, engine::Vec2 size, float rise,
                                    const std::vector<engine::Rect>& avoid, engine::Rect bounds);
    // Where the counter of `size` stands: beside the waste pile on the side away from the
    // stock, else below it, else above it; the first place clear of `avoid` inside
    // `bounds`, else the least overlapping.
    static engine::Vec2 ComboPlace(engine::Vec2 waste, engine::Vec2 stock, engine::Vec2 card, engine::Vec2 size,
                                   const std::vector<engine::Rect>& avoid, engine::Rect bounds);
    // The rectangles of the cards that may be played by position now: the uncovered
    // tableau cards at their slots and the stock's top card (table pixels, y up).
    static std::vector<engine::Rect> PlayableRects(const Game& game);

    // Earlier points that the play's uncovered cards would lie under go at once.
    void Played(const MoveResult& move, int combo) override;
    // Points that a card put back by an undo would lie under go at once.
    void RunChanged(int combo) override;

    // What shows, for tests: the texts of the labels in flight (newest last), the
    // counter's text (empty when hidden) and the nodes.
    std::vector<std::string> PointsShown() const;
    std::string ComboShown() const;
    std::vector<const engine::Node*> PointsNodes() const;
    const engine::Node* ComboNode() const { return comboNode; }
    // The run the counter shows (0 when hidden).
    int ComboValue() const { return comboValue; }

    void Awake() override;
    void OnDestroy() override;
    // A new deal (an empty move list) or a new screen size takes everything away.
    void LateUpdate() override;

private:
    struct Label {
        engine::Node* node = nullptr;
        engine::Text* text = nullptr;
        engine::Text* shadow = nullptr;
        engine::ViewGroup* group = nullptr;
        engine::TweenHandle rise, fade;
        bool inFlight = false;
        float top = 0;  // where its rise ends (table y)
    };
    void ShowCombo(int combo);
    void HideCombo(bool fade);
    void ClearAll();
    // Takes away at once the points whose remaining way would cover a playable card.
    void DropCovering();
    void RefreshComboText();
    engine::Rect Bounds() const;

    const Game& game;
    std::shared_ptr<engine::Sprite> backing;
    std::array<Label, kLabels> labels{};
    int nextLabel = 0;
    engine::Node* comboNode = nullptr;
    engine::Text* comboText = nullptr;
    engine::Image* comboImage = nullptr;
    engine::ViewGroup* comboGroup = nullptr;
    engine::TweenHandle comboFade, comboPulse;
    int comboValue = 0;
    bool comboFading = false;
    engine::Vec2 screen{};
};

}  // namespace tripeaks
