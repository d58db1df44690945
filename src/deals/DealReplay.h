#pragma once
// Re-plays a winning line on a deal with the game's rules, independently of the
// searches that found it: the covering relation comes straight from the layout
// (HeapLayout) and a play must continue the waste card (ranks one apart, King and Ace
// joined). Used to verify the deal library.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "deals/DealString.h"

namespace tripeaks {

class DealReplay {
public:
    // Plays `actions` (card ids, -1 for a draw) on `deal` laid out on `layoutIndex`.
    // Returns nothing when the line is legal and clears the tableau (or, with
    // `mustClear` false, when every move is legal), else the reason.
    static std::optional<std::string> Check(int layoutIndex, const Deal& deal, std::span<const int> actions,
                                            bool mustClear = true);
    // A saved game: its deal and its move list as the game stores them (the deal's ids
    // one per line or space-separated; one line per move, "1" a draw and "0|k" the play
    // of tableau position k). Nothing when the deal
    // is a full deck and every move can be played on it, else the reason.
    static std::optional<std::string> CheckSaved(int layoutIndex, std::string_view deal, std::string_view moves);
};

}  // namespace tripeaks
