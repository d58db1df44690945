#pragma once
// Undo of the newest move: it costs 20 points for a draw and what the play scored
// plus 20 for a play, counts as a move, marks the game as played with undo, and
// returns to the player state once the card is back.

#include <memory>

#include "flow/GamePlayStateBase.h"
#include "rules/IAction.h"

namespace tripeaks {

class GameUndoState : public GamePlayStateBase {
public:
    explicit GameUndoState(const FlowContext& context);

protected:
    void _OnEnter() override;

private:
    // Kept until the next undo: its animation calls back into it.
    std::unique_ptr<IAction> record;
    int entry = 0;
};

}  // namespace tripeaks
