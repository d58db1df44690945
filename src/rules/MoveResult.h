#pragma once
// What a play or a draw did, as the game core reports it: whether it was carried out
// or why not, the card it moved, the cards the play uncovered and the points it scored.

#include <vector>

namespace tripeaks {

class Card;

struct MoveResult {
    enum class Outcome {
        Played,         // the card went onto the waste pile
        Drawn,          // the top stock card went onto the waste pile
        NotContinuous,  // an uncovered tableau card that does not continue the waste card
        NotPlayable,    // not an uncovered tableau card (covered, on the waste, in the stock), or an empty stock
    };

    Outcome outcome = Outcome::NotPlayable;
    Card* card = nullptr;            // the card moved (or the card refused)
    int index = -1;                  // the tableau position of a played card
    std::vector<Card*> uncovered;    // cards the play turned face up, in tableau order
    int points = 0;                  // score added by the move

    bool Accepted() const { return outcome == Outcome::Played || outcome == Outcome::Drawn; }
};

}  // namespace tripeaks
