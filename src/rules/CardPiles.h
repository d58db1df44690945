#pragma once
// The three piles of the table and the scratch list of cards that change face, as the
// move records see them. The game core owns all four; this only refers to them.

#include <vector>

namespace tripeaks {

class Card;
class CompleteHeap;
class GameHeap;
class StandbyHeap;

struct CardPiles {
    GameHeap& gh;                     // tableau
    StandbyHeap& sh;                  // stock
    CompleteHeap& ch;                 // waste pile
    std::vector<Card*>& tempCardList; // cards turned by the last pile change
    float moveTime;                   // the time of every card move (CardTimings::move)
};

}  // namespace tripeaks
