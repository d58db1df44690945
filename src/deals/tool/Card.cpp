/*
 * Turns a card id into suit and rank, so 25 gives "♦13".
 */
#include "deals/tool/Card.h"

namespace tripeaks::Pelorin::Tool {

std::string Card::CardText(int id) {
    static constexpr const char* kSuits[] = {"♣", "♦", "♥", "♠"};
    // Guards the four-entry suit table.
    if (id < 0 || id > 51) return "?";
    return std::string(kSuits[id / 13]) + std::to_string(id % 13 + 1);
}

}  // namespace tripeaks::Pelorin::Tool
