#pragma once
// Laying a deal out on the three piles and placing the piles for a fitted screen: the
// same steps for the game core and the developer's layout view.

#include <array>
#include <span>

#include "engine/core/Math.h"
#include "rules/GameTableFit.h"

namespace tripeaks {

class Card;
class CompleteHeap;
class GameHeap;
class StandbyHeap;

class TableLayout {
public:
    // Writes `deal` (52 card ids: the tableau positions of the current layout, then
    // the stock from the bottom up, then the opening card) onto cleared piles, turning
    // the uncovered tableau cards face up. No card moves on screen.
    static void Deal(GameHeap& gh, StandbyHeap& sh, CompleteHeap& ch, const std::array<Card*, 52>& cards,
                     std::span<const int> deal);

    // Places the tableau at `fit`, the waste pile below it and the stock beside it on a
    // screen `screenWidth` wide; returns (card width, card height, waste y).
    static engine::Vec3 Place(GameHeap& gh, StandbyHeap& sh, CompleteHeap& ch, const GameTableFit::Result& fit,
                              float screenWidth, bool leftHanded);
};

}  // namespace tripeaks
