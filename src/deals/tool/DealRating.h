#pragma once
// How friendly a winnable deal is to a player: the share of random playouts that win
// it. A playout plays like a casual player: whenever some card can be played it plays
// one of them, chosen uniformly; otherwise it draws; it ends when the tableau is clear
// or nothing is left to draw. The "new" set of the library, handed to players on a
// losing streak, holds the deals that win most often this way.

#include <cstdint>

#include "deals/DealString.h"

namespace tripeaks::Pelorin::Tool {

class DealRating {
public:
    // Share of `playouts` random playouts of `board` on `layoutIndex` that clear the
    // tableau, 0..1; the same seed gives the same share.
    static double RandomPlayoutWins(int layoutIndex, const Deal& board, int playouts, std::uint32_t seed);
};

}  // namespace tripeaks::Pelorin::Tool
