/*
 * Runs the supplied start-up callback on entry; without a callback, entering does nothing.
 */
#include "flow/GameInitState.h"

#include "flow/GameState.h"

namespace tripeaks {

GameInitState::GameInitState(std::function<void()> startInit)
    : StateBase(ToId(GameState::Init)), startInit(std::move(startInit)) {}

void GameInitState::_OnEnter() {
    if (startInit) startInit();
}

}  // namespace tripeaks
