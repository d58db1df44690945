#pragma once
// Where the game core gets its deals: the library of winnable deals and the shuffle.
// A deal is 52 card ids: the tableau positions in layout order, then the stock from
// bottom to top, then the opening waste card. The scene adapts the deal library to
// it (BoardDeals).

#include <array>

namespace tripeaks {

class IGameDeals {
public:
    using Deal = std::array<int, 52>;

    virtual ~IGameDeals() = default;
    // Starts loading the deal library (it finishes frames later).
    virtual void Init() = 0;
    // A winnable deal for layout `layout` (0..3), from the old or the new set.
    virtual Deal GetWinBoard(int layout) = 0;
    // The next winnable deal of the friendlier "new" set of layout `layout`.
    virtual Deal GetNewWinBoard(int layout) = 0;
    // A freshly shuffled deal.
    virtual Deal GetRandomBoard() = 0;
};

}  // namespace tripeaks
