/*
 * Switches play on at entry and off at exit, so other states run with the cards locked.
 */
#include "flow/GamePlayerState.h"

#include "flow/GameState.h"
#include "rules/Game.h"

namespace tripeaks {

GamePlayerState::GamePlayerState(const FlowContext& context)
    : GamePlayStateBase(ToId(GameState::Player), context) {}

void GamePlayerState::_OnEnter() { game.SetCanPlay(true); }

void GamePlayerState::_OnExit() { game.SetCanPlay(false); }

}  // namespace tripeaks
