#pragma once
// Re-plays a winning line on a deal with the game's rules, independently of the
// searches that found it: the covering relation comes straight from the layout
// (HeapLayout) and a play must continue the waste card (ranks one apart, King and Ace
// joined). Used to verify the deal library.

#include <optional>
#include <span>
#include <string>

#include "deals/DealString.h"

namespace tripeaks {

class DealReplay {
public:
    // Plays `actions` (card ids, -1 for a draw) on `deal` laid out on `layoutIndex`.
    // Returns nothing when the line is legal and clears the tableau, else the reason.
    static std::optional<std::string> Check(int layoutIndex, const Deal& deal, std::span<const int> actions);
};

}  // namespace tripeaks
