#pragma once
// The rules of a play and a draw on the piles, in one place: whether a card may be
// played or the stock drawn, and the pile changes of each (the waste pile takes the
// card, the tableau uncovers what it covered, the stock gives its top card). Score,
// moves and the move record are the game core's (Game::PlayCard, Game::DrawCard); the
// move records repeat only the pile part when a saved game is rebuilt.

#include <vector>

#include "rules/CardPiles.h"

namespace tripeaks {

class Card;

class TableMove {
public:
    // `card` is an uncovered tableau card (not yet on the waste pile).
    static bool IsFree(const CardPiles& piles, const Card& card);
    // `card` is free and continues the waste pile's top card.
    static bool CanPlay(const CardPiles& piles, const Card& card);
    // The card at tableau position `index` may be played (false for a bad position).
    static bool CanPlayAt(const CardPiles& piles, int index);
    // The stock holds a card to draw.
    static bool CanDraw(const CardPiles& piles);

    // Moves the card at tableau position `index` onto the waste pile and returns the
    // cards that turned face up. The caller has checked CanPlayAt.
    static std::vector<Card*> Play(const CardPiles& piles, int index);
    // Moves the top stock card onto the waste pile and returns it (null, and nothing
    // changes, when the stock is empty).
    static Card* Draw(const CardPiles& piles);
};

}  // namespace tripeaks
