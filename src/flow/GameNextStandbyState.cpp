/*
 * Carries out a draw entirely inside its entry, then hands control back through ToPlayState.
 */
#include "flow/GameNextStandbyState.h"

#include "data/DataManager.h"
#include "flow/StateMachine.h"
#include "rules/Card.h"
#include "rules/Game.h"
#include "rules/IMoveFeedback.h"

namespace tripeaks {

GameNextStandbyState::GameNextStandbyState(const FlowContext& context)
    : GamePlayStateBase(ToId(GameState::NextStandby), context) {}

void GameNextStandbyState::_OnEnter() {
    const MoveResult move = game.DrawCard();
    // A refused draw skips the animation and feedback but still reaches ToPlayState; otherwise the
    // flow would stay here with play switched off.
    if (move.Accepted()) {
        const float time = game.Timings().move;
        game.SH().ResetCardPos(time, false, {});
        move.card->FilpAni(true);
        move.card->MoveTo(game.CH().Pos(), time);
        if (context.data->SettingAutoHint()) game.HintSH2GH();
        if (context.feedback) context.feedback->RunChanged(game.Combo());
    }
    ToPlayState();
}

}  // namespace tripeaks
