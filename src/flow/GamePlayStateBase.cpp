#include "flow/GamePlayStateBase.h"

#include "data/DataManager.h"
#include "engine/runtime/Engine.h"
#include "flow/IFlowPanels.h"
#include "flow/StateMachine.h"
#include "rules/Game.h"

namespace tripeaks {

GamePlayStateBase::GamePlayStateBase(unsigned stateId, const FlowContext& context)
    : StateBase(stateId), context(context), game(*context.game) {}

void GamePlayStateBase::_OnUpdate() {
    if ((game.Moves() > 0 || context.data->IsUndo()) && !context.panels->WhetherWindowDisplay())
        game.SetTimesSet(game.TimesSet() + engine::Engine::Instance().GetTime().DeltaTime());
    game.OnUpdate();
}

void GamePlayStateBase::ToPlayState() {
    game.UpdateHints();
    StateMachine()->ChangeState(GameState::Player);
}

}  // namespace tripeaks
