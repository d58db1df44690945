#pragma once
// Base of the states that act on the card the player tapped; the scene controller
// puts the card in before entering.

#include "flow/GamePlayStateBase.h"

namespace tripeaks {

class Card;

class GameCardHandleState : public GamePlayStateBase {
public:
    using GamePlayStateBase::GamePlayStateBase;

    // The tapped card (not owned; the cards live as long as the scene).
    Card* card = nullptr;
};

}  // namespace tripeaks
