#pragma once
// A draw: the game core carries it out (Game::DrawCard); the top stock card turns
// over onto the waste pile, the stock closes up and, with the automatic hint on, the
// cards that could have been played shake. An empty stock changes nothing.

#include "flow/GamePlayStateBase.h"

namespace tripeaks {

class GameNextStandbyState : public GamePlayStateBase {
public:
    explicit GameNextStandbyState(const FlowContext& context);

protected:
    void _OnEnter() override;
};

}  // namespace tripeaks
