#pragma once
// A play: the game core judges and carries out the play of the tapped card
// (Game::PlayCard); an accepted card flies onto the waste pile with the flip sound and
// the cards it uncovered turn over; an uncovered card that does not continue the waste
// card wiggles. An empty tableau wins.

#include "flow/GameCardHandleState.h"

namespace tripeaks {

class GameCardPushAllState : public GameCardHandleState {
public:
    explicit GameCardPushAllState(const FlowContext& context);

protected:
    using GameCardHandleState::_OnEnter;
    void _OnEnter(Card& card) override;
};

}  // namespace tripeaks
