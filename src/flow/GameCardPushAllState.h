#pragma once
// A play: a tapped card that continues the waste card flies onto the waste pile,
// scoring 100 plus 50 for each play before it in the run, and uncovers the cards it
// covered; any other tapped card wiggles and nothing changes. An empty tableau wins.

#include "flow/GameCardHandleState.h"

namespace tripeaks {

class GameCardPushAllState : public GameCardHandleState {
public:
    explicit GameCardPushAllState(const FlowContext& context);

protected:
    void _OnEnter() override;
};

}  // namespace tripeaks
