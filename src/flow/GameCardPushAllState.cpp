#include "flow/GameCardPushAllState.h"

#include <memory>

#include "data/Utility.h"
#include "engine/core/Log.h"
#include "flow/StateMachine.h"
#include "presentation/AndroidAutio.h"
#include "rules/ActionPlay.h"
#include "rules/Card.h"
#include "rules/Game.h"

namespace tripeaks {

GameCardPushAllState::GameCardPushAllState(const FlowContext& context)
    : GameCardHandleState(ToId(GameState::PushAll), context) {}

void GameCardPushAllState::_OnEnter() {
    GameHeap& gh = game.GH();
    CompleteHeap& ch = game.CH();
    Card* tapped = card;
    card = nullptr;
    const int index = tapped ? gh.GetIndex(tapped) : -1;
    // Only an uncovered tableau card may be played; the card reports every tap on a
    // face-up card, so the flow checks the table itself.
    const bool free = index >= 0 && !ch.IsComplete(tapped) && tapped->Front();
    Card* top = ch.Count() > 0 ? ch.Peek() : nullptr;
    if (free && top && tapped->IsContinuous(*top)) {
        AndroidAutio::Play(AndroidAutio::Flip_cardID());
        game.SetScores(Utility::Add(game.Scores(), game.Combo() * 50 + 100));
        game.SetMoves(Utility::Increment(game.Moves()));
        game.AddAction(std::make_unique<ActionPlay>(game.Piles(), index));
        ch.Push(tapped);
        gh.Pop(index, game.TempCardList());
        tapped->CompleteMoveTo(game.Timings().move);
        for (Card* turned : game.TempCardList()) turned->FilpAni(true);
        game.TempCardList().clear();
    } else if (tapped) {
        tapped->Rotate();
    } else {
        engine::Log::Error("Play without a card");
    }
    if (gh.CanMove().empty())
        StateMachine()->ChangeState(GameState::GameWin);
    else
        ToPlayState();
}

}  // namespace tripeaks
