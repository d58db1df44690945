#pragma once
// Waiting for the player: cards and buttons act only while this state is current.

#include "flow/GamePlayStateBase.h"

namespace tripeaks {

class GamePlayerState : public GamePlayStateBase {
public:
    explicit GamePlayerState(const FlowContext& context);

protected:
    void _OnEnter() override;
    void _OnExit() override;
};

}  // namespace tripeaks
