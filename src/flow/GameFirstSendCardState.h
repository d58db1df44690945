#pragma once
// A new player's first game: the cards are placed at once and the beginner's guide
// opens; play begins as soon as no panel is open any more.

#include "flow/GamePlayStateBase.h"

namespace tripeaks {

class GameFirstSendCardState : public GamePlayStateBase {
public:
    explicit GameFirstSendCardState(const FlowContext& context);

protected:
    void _OnEnter() override;
    void _OnUpdate() override;
};

}  // namespace tripeaks
