#pragma once
// A card as the deal generator sees it: its id and whether it lies uncovered.

#include <string>

namespace tripeaks::Pelorin::Tool {

struct Card {
    int id = 0;          // 0..51
    bool Front = false;  // uncovered on the tableau, or on the waste pile

    // Rank 0 (Ace) .. 12 (King).
    int number() const { return id % 13; }
    // Whether the two cards may follow each other on the waste pile: ranks one apart,
    // King and Ace joined; suits play no part.
    bool IsContinuous(const Card& other) const { return RanksContinue(number(), other.number()); }
    // Suit symbol followed by the rank 1..13, e.g. "♣1" for id 0.
    std::string ToString() const { return CardText(id); }

    static constexpr bool RanksContinue(int a, int b) {
        const int d = a - b;
        return d == 1 || d == -1 || d == 12 || d == -12;
    }
    // The developer text of a card id.
    static std::string CardText(int id);
};

}  // namespace tripeaks::Pelorin::Tool
