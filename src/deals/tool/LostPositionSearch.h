#pragma once
// Decides a deal: a complete depth-first search that remembers every position it has
// proven lost, so that each position (the tableau cards still in play, the stock index
// and the rank of the waste card, which is all the future of a game depends on) is
// examined at most once. It answers whether the deal can be won at all.
//
// Used by the command-line tool beside the game's own search (DealSearch): a deal
// proven lost here cannot be won by any line, so the game's search would report
// nothing for it either and need not run to its step budget; a deal proven winnable is
// then handed to the game's search, whose own line is the one kept. The answer does not
// depend on the order the moves are tried in, only its speed does.
//
// The game asks the same question of the table as it stands (a TablePosition after any
// plays, draws and undos): can the tableau still be cleared from here?

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "deals/DealString.h"
#include "deals/TablePosition.h"
#include "deals/tool/SearchLayout.h"
#include "rules/HeapLayout.h"

namespace tripeaks::Pelorin::Tool {

enum class DealVerdict { Winnable, Lost, Undecided };

class LostPositionSearch {
public:
    LostPositionSearch();

    // Decides `board` on layout `layoutIndex`, examining at most `maxPositions` positions
    // (Undecided when that is not enough). On Winnable, Line() holds a winning line.
    DealVerdict Decide(const Deal& board, int layoutIndex, std::int64_t maxPositions);
    // Decides `position` (Undecided when it is not a valid position or `maxPositions`
    // positions are not enough). On Winnable, Line() holds a winning line from it.
    // With `sameGame`, the positions proven lost while deciding earlier positions of the
    // same deal (the same tableau, and a stock that is a part of the earlier one from
    // the bottom) are still known, which makes deciding a game move after move cheap.
    DealVerdict Decide(const TablePosition& position, std::int64_t maxPositions, bool sameGame = false);

    // While `*stop` is true (asked every 256 positions), a decision under way
    // gives up and answers Undecided, and Stopped() tells so. What it proved lost
    // before that stays known for the next decision of the same game. Null: never.
    void SetStop(const std::atomic<bool>* stop) { stop_ = stop; }
    // Whether the last Decide gave up because of the stop flag.
    bool Stopped() const { return stopped_; }

    // A winning line after Winnable: card ids played, -1 for a draw, in play order.
    const std::vector<int>& Line() const { return line_; }
    // Positions examined by the last Decide.
    std::int64_t Positions() const { return positions_; }
    // Positions remembered as lost by the last Decide.
    std::size_t LostCount() const { return lostCount_; }

private:
    // `open`: positions still on the tableau that nothing covers.
    bool Solve(std::uint32_t removed, std::uint32_t open, int shIndex, int topRank);
    // A quick test that no line can clear the tableau from this position.
    bool CannotClear(int shIndex, int topRank) const;
    // Whether `key` is proven lost with `stockLeft` cards (or more) still in the stock.
    bool IsKnownLost(std::uint64_t key, int stockLeft) const;
    void RememberLost(std::uint64_t key, int stockLeft);
    void ResetMemory();
    // Whether what is remembered holds for `position` (see Decide).
    bool MemoryHolds(const TablePosition& position) const;

    std::array<SearchLayout, 4> layouts_;
    std::array<std::unique_ptr<HeapLayout>, 4> heaps_;  // for checking positions handed in
    const SearchLayout* layout_ = nullptr;
    std::array<std::int8_t, 32> gh_{};
    std::array<std::int8_t, 32> rankAt_{};
    std::array<std::int8_t, 23> sh_{};
    std::array<std::uint32_t, 24> stockRanks_{};
    std::array<std::uint32_t, 13> positionsOfRank_{};  // tableau positions per rank
    std::array<int, 13> rankCount_{};                  // tableau cards left per rank
    std::uint32_t ranksLeft_ = 0;                      // ranks with tableau cards left
    std::int64_t positions_ = 0;
    std::int64_t maxPositions_ = 0;
    bool aborted_ = false;
    bool stopped_ = false;
    const std::atomic<bool>* stop_ = nullptr;
    std::vector<int> line_;
    std::vector<int> path_;

    // Open-addressed table of lost positions (0 marks a free slot): per tableau and
    // waste rank, the largest stock with which the position is proven lost.
    std::vector<std::uint64_t> lost_;
    std::size_t lostCount_ = 0;
    TablePosition memoryOf_{};  // the position whose deal the remembered keys belong to
};

}  // namespace tripeaks::Pelorin::Tool
