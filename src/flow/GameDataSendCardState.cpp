/*
 * Copies the saved figures from the data store into the core, which must already hold the rebuilt
 * position, and moves on within the same call.
 */
#include "flow/GameDataSendCardState.h"

#include "data/DataManager.h"
#include "flow/IFlowHud.h"
#include "flow/StateMachine.h"
#include "rules/Game.h"

namespace tripeaks {

GameDataSendCardState::GameDataSendCardState(const FlowContext& context)
    : GamePlayStateBase(ToId(GameState::DataSendCardState), context) {}

void GameDataSendCardState::_OnEnter() {
    DataManager& data = *context.data;
    game.SetPlaying(true);
    // Time before score: the deduction that setting the time causes is overwritten.
    game.SetMoves(data.GameCurrentMove());
    game.SetTimesSet(data.GameCurrentTime());
    game.SetScores(data.GameCurrentScore());
    game.SetUndoCount(data.UndoCount());
    game.SetHintCount(data.HintCount());
    context.hud->HintButtonDisable(false);
    // Reads the moves restored above: zero leaves nothing to undo, so the button is disabled.
    context.hud->UndoButtonDisable(game.Moves() == 0);
    game.GH().ResetCardPos();
    game.SH().ResetCardPos(0, false, {});
    game.CH().ResetCardPos();
    ToPlayState();
}

}  // namespace tripeaks
