#include "flow/GameNextStandbyState.h"

#include <memory>

#include "data/Utility.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "flow/StateMachine.h"
#include "rules/ActionStandby.h"
#include "rules/Card.h"
#include "rules/Game.h"

namespace tripeaks {

GameNextStandbyState::GameNextStandbyState(const FlowContext& context)
    : GamePlayStateBase(ToId(GameState::NextStandby), context) {}

void GameNextStandbyState::_OnEnter() {
    StandbyHeap& sh = game.SH();
    CompleteHeap& ch = game.CH();
    if (sh.Count() <= 0) {
        // The controller sends only taps on stock cards here; an empty stock is a bug.
        engine::Log::Error("Draw from an empty stock");
        ToPlayState();
        return;
    }
    game.SetMoves(Utility::Increment(game.Moves()));
    game.AddAction(std::make_unique<ActionStandby>(game.Piles()));
    Card* card = sh.Pop();
    ch.Push(card);
    sh.ResetCardPos(game.Timings().move, false, {});
    card->FilpAni(true);
    card->MoveTo(ch.Pos(), game.Timings().move);
    if (context.data->SettingAutoHint()) game.HintSH2GH();
    ToPlayState();
}

}  // namespace tripeaks
