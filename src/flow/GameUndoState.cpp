#include "flow/GameUndoState.h"

#include "data/Utility.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "flow/StateMachine.h"
#include "rules/Game.h"
#include "rules/IMoveFeedback.h"

namespace tripeaks {

GameUndoState::GameUndoState(const FlowContext& context) : GamePlayStateBase(ToId(GameState::Undo), context) {}

void GameUndoState::_OnEnter() {
    context.data->SetIsUndo(true);
    if (game.Actions().empty()) {
        engine::Log::Error("Undo without a move");
        ToPlayState();
        return;
    }
    std::unique_ptr<IAction> last = game.GetLastAction();
    game.SetMoves(Utility::Increment(game.Moves()));
    if (last->Type() == ActionType::Standby)
        game.SetScores(game.Scores() - 20);
    else
        game.SetScores(game.Scores() - (game.Combo() * 50 + 120));
    // The previous record's animation is over (undo is entered only from the player
    // state, which waits for it), so it may go now.
    record = std::move(last);
    if (context.feedback) context.feedback->RunChanged(game.Combo());
    const int thisEntry = ++entry;
    record->Undo([this, thisEntry] {
        // A new game begun while the card was on its way has left this state for good.
        if (thisEntry == entry && StateMachine()->IsState(GameState::Undo)) ToPlayState();
    });
}

}  // namespace tripeaks
