#pragma once
// Base of the states of a game being played: each frame the clock advances (once the
// first move is made or an undo was used, and only while no panel is open), then the
// game core runs its automatic hint and stuck detection. Nothing runs while the app is
// paused (in the background). Every return to the player
// state goes through ToPlayState, which first recounts the possible plays.

#include "flow/FlowContext.h"
#include "flow/StateBase.h"

namespace tripeaks {

class GamePlayStateBase : public StateBase {
public:
    GamePlayStateBase(unsigned stateId, const FlowContext& context);

protected:
    void _OnUpdate() override;
    // Recounts the possible plays and changes to the player state.
    void ToPlayState();

    FlowContext context;
    Game& game;
};

}  // namespace tripeaks
