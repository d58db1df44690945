#pragma once
// Base of the states that act on the card the player tapped: the scene controller
// enters them with the card (StateMachine::ChangeState(state, card)).

#include "engine/core/Log.h"
#include "flow/GamePlayStateBase.h"

namespace tripeaks {

class Card;

class GameCardHandleState : public GamePlayStateBase {
public:
    using GamePlayStateBase::GamePlayStateBase;
    using GamePlayStateBase::OnEnter;

    // The entry with the tapped card (not owned; the cards live as long as the scene).
    void OnEnter(Card& card) { _OnEnter(card); }

protected:
    using GamePlayStateBase::_OnEnter;
    virtual void _OnEnter(Card& card) = 0;
    // Entered without a card, which only a programming error does: back to the player.
    void _OnEnter() override {
        engine::Log::Error("Play without a card");
        ToPlayState();
    }
};

}  // namespace tripeaks
