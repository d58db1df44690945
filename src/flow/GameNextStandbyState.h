#pragma once
// A draw: the top stock card turns over onto the waste pile, the stock closes up and,
// with the automatic hint on, the cards that could have been played shake.

#include "flow/GamePlayStateBase.h"

namespace tripeaks {

class GameNextStandbyState : public GamePlayStateBase {
public:
    explicit GameNextStandbyState(const FlowContext& context);

protected:
    void _OnEnter() override;
};

}  // namespace tripeaks
