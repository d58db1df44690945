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
    engine::Engine& engine = engine::Engine::Instance();
    // A phone runs no frames in the background; the desktop keeps a slow frame going,
    // so the game's own time and its idle timers stand still here.
    if (engine.Paused()) return;
    if ((game.Moves() > 0 || context.data->IsUndo()) && !context.panels->WhetherWindowDisplay())
        game.SetTimesSet(game.TimesSet() + engine.GetTime().DeltaTime());
    game.OnUpdate();
}

void GamePlayStateBase::ToPlayState() {
    game.UpdateHints();
    StateMachine()->ChangeState(GameState::Player);
}

}  // namespace tripeaks
