#pragma once
// The keyboard's focus on the table: arrow keys move it among the cards that may be
// played by position (the uncovered tableau cards) and the stock, Enter or Space acts on
// it as a tap would (the play goes to the scene controller, as a card's tap does), and
// with Shift held the arrows pass over cards that do not continue the waste card. It is
// shown only after an arrow key, as a frame around the card (UIFocusRing), and hides at
// a touch, while a panel covers the table and between games.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class PointerInput;
}

namespace tripeaks {

class Card;
class Game;
class ICardController;
class IGamePanels;
class UIFocusRing;

class TableFocus : public engine::Component {
public:
    enum class Direction { Left, Right, Up, Down };
    // A place the focus may rest: an uncovered tableau card, or the stock (card null).
    struct Target {
        const Card* card = nullptr;
        engine::Vec2 position;  // on the table, pixels, y up
        bool playable = false;  // a play or a draw would be taken now
    };

    // None of the parts is owned; all outlive the component. `pointer` may be null.
    TableFocus(Game& game, ICardController& controller, const IGamePanels& panels,
               const engine::PointerInput* pointer);
    ~TableFocus() override;

    // The uncovered tableau cards (in the order they became free), then the stock while it
    // holds a card, at their resting places.
    static std::vector<Target> Targets(const Game& game);
    // The target the focus moves to from `targets[from]` in `direction`: the nearest one
    // ahead, sideways distance counting double; only playable ones when `playableOnly`.
    // `from` itself when none lies ahead.
    static int Step(const std::vector<Target>& targets, int from, Direction direction, bool playableOnly);
    // The target a hidden focus first shows on: the first playable one from the top left,
    // else the stock, else the first; -1 for no targets.
    static int First(const std::vector<Target>& targets);

    // An arrow key: shows the focus (on First when hidden) or moves it. False when the
    // table takes no keys now.
    bool Move(Direction direction, bool playableOnly);
    // Enter or Space: plays the focused card or draws from the focused stock through the
    // scene controller; false when no focus shows.
    bool Activate();
    void Hide();
    bool Shown() const { return shown; }
    // The focused card (null on the stock or when hidden).
    const Card* FocusedCard() const { return shown ? focusCard : nullptr; }
    bool OnStock() const { return shown && focusStock; }

    void Awake() override;
    // Keeps the frame on the focused place; a focused card that left the tableau hands
    // the focus to the target nearest to where it was.
    void LateUpdate() override;

private:
    bool TakesKeys() const;
    // The index of the focused target in `targets`, re-picked by distance when it left.
    int Current(const std::vector<Target>& targets) const;
    void Focus(const Target& target);
    // Frames the focused place (or hides the frame).
    void PlaceRing();

    Game& game;
    ICardController& controller;
    const IGamePanels& panels;
    const engine::PointerInput* pointer;
    std::unique_ptr<UIFocusRing> ring;
    bool shown = false;
    const Card* focusCard = nullptr;
    bool focusStock = false;
    engine::Vec2 lastPosition{};
};

}  // namespace tripeaks
