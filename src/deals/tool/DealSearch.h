#pragma once
// The state of one depth-first search for a winning line of a deal: the piles, the
// uncovered cards in the order they became free, the stack of moves on the current line
// and the step counters. It is its own object, owned by whoever runs the search (the
// in-game BoardCreater, or a worker thread of the command-line tool), so several
// searches can run on several threads at once.
//
// The search plays the game's rules: a tableau card may go onto the waste pile when no
// card covers it and its rank is one above or below the waste card (King and Ace
// joined); a draw puts the top stock card onto the waste pile. At each step the
// alternatives are rebuilt from the current position: the plays ordered by combo, then
// newAdd, then child (each descending, ties in `canMove` order), then the draw.
// Backtracking resumes at the index after the one the undone move had, in the rebuilt
// list. Every step counts against the budget, including the steps at which an in-frame
// host pauses, so a search gives the same answer whether it is hosted in the frame loop
// or run through on a worker.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "deals/DealString.h"
#include "deals/tool/BoardInfo.h"
#include "deals/tool/SearchLayout.h"

namespace tripeaks::Pelorin::Tool {

enum class SearchResult {
    Paused,  // a burst of `movesSpeed` steps is over; resume with PausedStep()
    Won,     // Result() holds the winning line
    Failed,  // every line was tried, or the budget is spent
};

class DealSearch {
public:
    static constexpr int kStockMax = 23;

    // One alternative of the current position, as the search scores it.
    struct Alternative {
        int id = -1;  // card to play, or -1 for the draw
        int combo = 0, newAdd = 0, child = 0;
    };

    DealSearch();

    // Lays out `board` (a complete deal) on layout `layoutIndex` for a new search with
    // bursts of `speed` steps (0 or less: no pauses) and a budget of `max` steps. The
    // burst counter is not reset: it runs on across the searches of one object.
    void Init(const Deal& board, int layoutIndex, int speed, std::int64_t max);

    // Runs search steps starting with alternative `step` until the search pauses, wins
    // or fails.
    SearchResult Action(int step);
    // Runs from where the search stands to its end, going straight on at every pause.
    SearchResult RunToEnd();
    // The alternative index to resume with after a pause.
    int PausedStep() const { return pausedStep_; }

    // The winning line once Action returned Won.
    const std::optional<BoardInfo>& Result() const { return result_; }

    std::int64_t moves() const { return moves_; }
    int layoutIndex() const { return layoutIndex_; }
    const Deal& board() const { return board_; }

    // Read access to the piles (card ids): waste bottom first, stock bottom first up
    // to the top at StockIndex(), uncovered tableau cards in the order they became free.
    std::vector<int> Waste() const;
    int StockIndex() const { return shIndex_; }
    int StockCard(int i) const { return sh_[i]; }
    std::vector<int> CanMove() const;
    int TableauCard(int position) const { return gh_[position]; }
    // Whether card `id` lies uncovered (tableau) or has been drawn (stock).
    bool IsFront(int id) const;

    // The alternatives of the current position in the order the search tries them.
    std::vector<Alternative> Alternatives() const;
    // Combo of card `id` against the uncovered cards: the longest run of plays starting
    // with it that the cards uncovered now allow.
    int GetCombo(int id) const;

    // Pile primitives, the moves are made of (ids are card ids).
    void CHPush(int card);
    int CHPPop();
    int SHPPop();
    void SHPush();
    void GHpop(int card);
    void GHPush(int card);

private:
    struct Move {
        std::int8_t position;  // tableau position played, -1 for a draw
        std::int32_t step;     // index this move had among its alternatives
    };

    int ComboFrom(int rank, std::uint64_t counts) const;
    int Score(int position) const;
    int SelectPlay(const int* candidates, int count, int step) const;
    void RemoveFromCanMove(int position);
    SearchResult Finish(bool won);

    std::array<SearchLayout, 4> layouts_;
    const SearchLayout* ghLayout_ = nullptr;
    int layoutIndex_ = 0;
    Deal board_{};

    std::array<std::int8_t, 32> gh_{};       // card id per position
    std::array<std::int8_t, 32> rankAt_{};   // its rank
    std::array<std::int8_t, kDealSize> positionOf_{};  // tableau position per id, -1 off the tableau
    std::uint32_t removed_ = 0;  // positions whose card lies on the waste pile
    std::uint32_t front_ = 0;    // positions whose card lies uncovered
    std::array<std::int8_t, 32> canMove_{};
    int canMoveCount_ = 0;
    std::uint64_t rankCounts_ = 0;  // three bits per rank: uncovered cards of that rank

    std::array<std::int8_t, kDealSize> ch_{};
    int chCount_ = 0;
    std::array<std::int8_t, kStockMax> sh_{};
    int shIndex_ = -1;

    std::array<Move, 64> gameActions_{};
    int depth_ = 0;

    std::int64_t moves_ = 0;
    std::int64_t maxMoves_ = 0;
    int moveSpeed_ = 0;
    int movesSpeed_ = 0;
    int pausedStep_ = 0;
    std::optional<BoardInfo> result_;

    // Combo values by (start rank, counts of the other uncovered ranks); a direct-mapped
    // cache, since the same few rank patterns recur step after step.
    struct ComboEntry {
        std::uint64_t key = 0;
        int value = 0;
    };
    mutable std::vector<ComboEntry> comboCache_;
};

}  // namespace tripeaks::Pelorin::Tool
