#pragma once
// What a tapped card asks of the scene controller: a draw, or the play of a card.

namespace tripeaks {

class Card;

class ICardController {
public:
    virtual ~ICardController() = default;
    // Draw the top stock card onto the waste pile (if the flow allows it now).
    virtual void NextStandby() = 0;
    // Play `card` onto the waste pile (if the flow allows it and the card continues
    // the waste card).
    virtual void PushAll(Card& card) = 0;
};

}  // namespace tripeaks
