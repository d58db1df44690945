/*
 * Shows the first game with its cards already in place and holds back play until no panel is
 * displayed.
 */
#include "flow/GameFirstSendCardState.h"

#include "flow/IFlowHud.h"
#include "flow/IFlowPanels.h"
#include "flow/StateMachine.h"
#include "rules/Game.h"

namespace tripeaks {

GameFirstSendCardState::GameFirstSendCardState(const FlowContext& context)
    : GamePlayStateBase(ToId(GameState::FirstSendCardState), context) {}

void GameFirstSendCardState::_OnEnter() {
    game.SetPlaying(true);
    game.GH().ResetCardPos();
    game.SH().ResetCardPos(0, false, {});
    game.CH().ResetCardPos();
    context.hud->HintButtonDisable(false);
    context.panels->GetPanel("settings");
    // Opened on entry, because the first update would otherwise find no window and go straight to
    // play.
    context.panels->OpenPanel("noviceguide");
}

void GameFirstSendCardState::_OnUpdate() {
    GamePlayStateBase::_OnUpdate();
    if (!context.panels->WhetherWindowDisplay()) ToPlayState();
}

}  // namespace tripeaks
