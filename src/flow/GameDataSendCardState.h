#pragma once
// Restoring the saved game: the game core has rebuilt the position; this state puts
// back the saved moves, time, score and counters, sets the buttons, places every card
// at once and goes straight to the player state.

#include "flow/GamePlayStateBase.h"

namespace tripeaks {

class GameDataSendCardState : public GamePlayStateBase {
public:
    explicit GameDataSendCardState(const FlowContext& context);

protected:
    void _OnEnter() override;
};

}  // namespace tripeaks
