#pragma once
// The three sound effects of the game, each synthesised from fixed seeds so every
// build writes the same samples.

#include <optional>
#include <string_view>

#include "Wave.h"

namespace tripeaks::soundgen {

class Effects {
public:
    // A card flicked onto the pile: a short bright snap over a soft papery slap.
    static Wave FlipCard();
    // A refused move: two soft, low, falling notes, rounded rather than buzzing.
    static Wave Error();
    // A riffle shuffle: a run of card ticks that speeds up and slows down, then the
    // deck squared on the table.
    static Wave Shuffle();

    // The effect of that name ("flip_card", "error", "shuffle"); none otherwise.
    static std::optional<Wave> ByName(std::string_view name);
};

}  // namespace tripeaks::soundgen
