#pragma once
// The observable state of the game as JSON, for scripts and tests: the current state
// id, mode, screen layout, the Playing and CanPlay flags, score, moves, whole seconds,
// combo, the tableau by position (card id, face up, on the waste pile, the screen point
// a tap aims at; null where no card was dealt), the stock and the waste pile from the
// bottom with the top stock card's point, the open panels from
// the bottom, the coins, the games won per layout, the deal, and what the bottom bar
// shows of the undo and hint buttons (when the bar is built).

#include <nlohmann/json_fwd.hpp>

namespace tripeaks {

class GameController;
class UIManager;

class FlowStateJson {
public:
    // The state of `controller`'s game, with the buttons of `ui`'s bottom bar.
    static nlohmann::json Capture(const GameController& controller, const UIManager& ui);
};

}  // namespace tripeaks
