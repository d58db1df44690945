#pragma once
// A position of a game in progress, as the searches need it: which cards lie on which
// tableau positions and which of them have been played, the cards still in the stock in
// drawing order, and the waste card. It knows nothing of the deal it came from, so the
// game can describe the table as it stands (after plays, draws and undos) and a search
// can decide whether the tableau can still be cleared from there.

#include <array>
#include <cstdint>

#include "deals/DealString.h"

namespace tripeaks {

class HeapLayout;

struct TablePosition {
    // The largest stock of all layouts (Tripeaks: 52 - 28 - 1).
    static constexpr int kMaxStock = 23;

    int layout = 0;                      // layout index 0..3
    std::array<int, 32> tableau{};       // card id on each tableau position (TableauCount(layout) used)
    std::uint32_t gone = 0;              // bit p: the card of position p has been played
    std::array<int, kMaxStock> stock{};  // the stock from the bottom card; stock[stockCount - 1] is drawn next
    int stockCount = 0;                  // cards still in the stock
    int wasteTop = -1;                   // card id on top of the waste pile

    // The opening position of `deal` on layout `layoutIndex` (nothing played or drawn).
    static TablePosition Opening(const Deal& deal, int layoutIndex);

    // Whether the position can occur in a game: a layout 0..3, every id 0..51 at most
    // once among the tableau, the stock and the waste card (the waste card may be the
    // last played tableau card), a stock no larger than the layout's, and no played
    // card that a card still in play covers. `heap` is the layout's covering relation.
    bool IsValid(const HeapLayout& heap) const;

    // Whether the tableau is clear.
    bool Cleared() const;
    // Draws the top stock card onto the waste pile; false (nothing changes) on an empty
    // stock.
    bool Draw();
    // Plays tableau card `cardId` onto the waste pile when it is in play, uncovered in
    // `heap` and one rank from the waste card (King and Ace joined); else false and
    // nothing changes.
    bool Play(int cardId, const HeapLayout& heap);
    // Applies one move of a line: -1 a draw, else the card id played.
    bool Apply(int move, const HeapLayout& heap) { return move == -1 ? Draw() : Play(move, heap); }

    bool operator==(const TablePosition&) const = default;
};

}  // namespace tripeaks
