/*
 * Carries a tapped card through the core's verdict, its animation and the feedback, then leaves at
 * once for the win or the player state.
 */
#include "flow/GameCardPushAllState.h"

#include "flow/StateMachine.h"
#include "presentation/AndroidAutio.h"
#include "rules/Card.h"
#include "rules/Game.h"
#include "rules/IMoveFeedback.h"

namespace tripeaks {

GameCardPushAllState::GameCardPushAllState(const FlowContext& context)
    : GameCardHandleState(ToId(GameState::PushAll), context) {}

void GameCardPushAllState::_OnEnter(Card& card) {
    const MoveResult move = game.PlayCard(card);
    if (move.Accepted()) {
        AndroidAutio::Play(AndroidAutio::Flip_cardID());
        card.CompleteMoveTo(game.Timings().move);
        for (Card* turned : move.uncovered) turned->FilpAni(true);
        if (context.feedback) context.feedback->Played(move, game.Combo());
    } else if (move.outcome == MoveResult::Outcome::NotContinuous) {
        card.Rotate();
    }
    // Tested after every outcome, refused plays included, so each entry leaves this state within
    // the same call.
    if (game.GH().CanMove().empty())
        StateMachine()->ChangeState(GameState::GameWin);
    else
        ToPlayState();
}

}  // namespace tripeaks
