#include "deals/tool/LostPositionSearch.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "rules/HeapLayout.h"

namespace tripeaks::Pelorin::Tool {
namespace {

constexpr std::size_t kInitialSlots = 1u << 14;
// A slot: the key (played positions, waste rank, a used bit) and, above it, the
// largest stock proven lost with that key.
constexpr std::uint64_t kUsed = 1ull << 36;
constexpr std::uint64_t kKeyBits = (1ull << 37) - 1;
constexpr int kStockShift = 40;
constexpr std::uint32_t kAllRanks = (1u << 13) - 1;

// The rank set moved up by `by` ranks around the King-Ace joint.
constexpr std::uint32_t RotateRanks(std::uint32_t ranks, int by) {
    return ((ranks << by) | (ranks >> (13 - by))) & kAllRanks;
}

std::size_t SlotOf(std::uint64_t key, std::size_t mask) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & mask;
}

}  // namespace

LostPositionSearch::LostPositionSearch()
    : layouts_(SearchLayout::BuildAll()), heaps_(HeapLayout::CreateAll()), lost_(kInitialSlots) {}

void LostPositionSearch::ResetMemory() {
    // Start every deal small again, so one hard deal does not slow all later clears.
    if (lost_.size() > kInitialSlots) {
        lost_.assign(kInitialSlots, 0);
    } else if (lostCount_ > 0) {
        std::fill(lost_.begin(), lost_.end(), 0);
    }
    lostCount_ = 0;
}

bool LostPositionSearch::IsKnownLost(std::uint64_t key, int stockLeft) const {
    const std::size_t mask = lost_.size() - 1;
    for (std::size_t i = SlotOf(key, mask);; i = (i + 1) & mask) {
        if ((lost_[i] & kKeyBits) == key) return static_cast<int>(lost_[i] >> kStockShift) >= stockLeft;
        if (lost_[i] == 0) return false;
    }
}

void LostPositionSearch::RememberLost(std::uint64_t key, int stockLeft) {
    if ((lostCount_ + 1) * 2 > lost_.size()) {
        std::vector<std::uint64_t> old(lost_.size() * 2, 0);
        old.swap(lost_);
        const std::size_t mask = lost_.size() - 1;
        for (std::uint64_t k : old) {
            if (k == 0) continue;
            std::size_t i = SlotOf(k & kKeyBits, mask);
            while (lost_[i] != 0) i = (i + 1) & mask;
            lost_[i] = k;
        }
    }
    const std::size_t mask = lost_.size() - 1;
    const std::uint64_t entry = key | static_cast<std::uint64_t>(stockLeft) << kStockShift;
    std::size_t i = SlotOf(key, mask);
    while (lost_[i] != 0) {
        if ((lost_[i] & kKeyBits) == key) {
            if (static_cast<int>(lost_[i] >> kStockShift) < stockLeft) lost_[i] = entry;
            return;
        }
        i = (i + 1) & mask;
    }
    lost_[i] = entry;
    ++lostCount_;
}

bool LostPositionSearch::CannotClear(int shIndex, int topRank) const {
    const std::uint32_t ranksLeft = ranksLeft_;  // ranks of the tableau cards still to play
    // A card can only ever be played onto a neighbouring rank: one that is the waste
    // card now or is still to come from the stock or the tableau.
    const std::uint32_t toCome = ranksLeft | stockRanks_[shIndex + 1] | (1u << topRank);
    const std::uint32_t reachable = RotateRanks(toCome, 1) | RotateRanks(toCome, 12);
    if (ranksLeft & ~reachable) return true;
    // A run of plays cannot cross a rank of which no tableau card is left, so every
    // arc of neighbouring ranks left needs a run of its own; each run after the first
    // starts with a draw.
    if (ranksLeft != kAllRanks) {
        const int arcs = std::popcount(ranksLeft & ~RotateRanks(ranksLeft, 1));
        if (arcs > shIndex + 2) return true;
    }
    return false;
}

DealVerdict LostPositionSearch::Decide(const Deal& board, int layoutIndex, std::int64_t maxPositions) {
    positions_ = 0;
    line_.clear();
    stopped_ = false;
    if (!IsCompleteDeal(board) || layoutIndex < 0 || layoutIndex >= 4) return DealVerdict::Undecided;
    return Decide(TablePosition::Opening(board, layoutIndex), maxPositions);
}

bool LostPositionSearch::MemoryHolds(const TablePosition& position) const {
    // An entry names the played positions, the waste rank and a stock size; it means
    // the same position wherever the tableau and the stock cards still to come are the
    // same.
    if (position.layout != memoryOf_.layout || position.tableau != memoryOf_.tableau) return false;
    if (position.stockCount > memoryOf_.stockCount) return false;
    return std::equal(position.stock.begin(), position.stock.begin() + position.stockCount, memoryOf_.stock.begin());
}

DealVerdict LostPositionSearch::Decide(const TablePosition& position, std::int64_t maxPositions, bool sameGame) {
    positions_ = 0;
    line_.clear();
    stopped_ = false;
    if (position.layout < 0 || position.layout >= 4) return DealVerdict::Undecided;
    if (!position.IsValid(*heaps_[position.layout])) return DealVerdict::Undecided;
    layout_ = &layouts_[position.layout];
    const int ghCount = layout_->count;
    for (int i = 0; i < ghCount; ++i) {
        gh_[i] = static_cast<std::int8_t>(position.tableau[i]);
        rankAt_[i] = static_cast<std::int8_t>(position.tableau[i] % 13);
    }
    for (int i = 0; i < position.stockCount; ++i) sh_[i] = static_cast<std::int8_t>(position.stock[i]);
    // stockRanks_[s + 1]: ranks of the stock cards 0..s, those still to be drawn.
    stockRanks_[0] = 0;
    for (int i = 0; i < position.stockCount; ++i) stockRanks_[i + 1] = stockRanks_[i] | (1u << (sh_[i] % 13));
    if (!sameGame || !MemoryHolds(position)) {
        ResetMemory();
        memoryOf_ = position;
    }
    maxPositions_ = maxPositions;
    aborted_ = stopped_ = false;
    path_.clear();
    positionsOfRank_.fill(0);
    rankCount_.fill(0);
    ranksLeft_ = 0;
    const std::uint32_t removed = position.gone;
    std::uint32_t open = 0;
    for (int i = 0; i < ghCount; ++i) {
        if (removed >> i & 1) continue;
        positionsOfRank_[rankAt_[i]] |= 1u << i;
        ++rankCount_[rankAt_[i]];
        ranksLeft_ |= 1u << rankAt_[i];
        if ((layout_->parentsMask[i] & ~removed) == 0) open |= 1u << i;
    }
    if (Solve(removed, open, position.stockCount - 1, position.wasteTop % 13)) {
        line_ = path_;
        return DealVerdict::Winnable;
    }
    return aborted_ ? DealVerdict::Undecided : DealVerdict::Lost;
}

bool LostPositionSearch::Solve(std::uint32_t removed, std::uint32_t open, int shIndex, int topRank) {
    const SearchLayout& layout = *layout_;
    if (removed == layout.allMask) return true;
    // The quick test is cheaper than a look-up in a large table, and what it rejects
    // need not be remembered.
    if (CannotClear(shIndex, topRank)) return false;
    // A position lost with a stock is lost with any part of that stock from the
    // bottom (same tableau, same waste rank): whatever line wins with fewer cards to
    // come wins with more too, by drawing the extra top card just before the line's
    // first draw. So one entry per tableau and waste rank keeps the largest stock
    // proven lost.
    const std::uint64_t key = kUsed | static_cast<std::uint64_t>(removed) |
                              (static_cast<std::uint64_t>(topRank) << 32);
    if (IsKnownLost(key, shIndex + 1)) return false;
    if (++positions_ > maxPositions_) {
        aborted_ = true;
        return false;
    }
    if ((positions_ & 255) == 0 && stop_ && stop_->load(std::memory_order_relaxed)) {
        aborted_ = stopped_ = true;
        return false;
    }

    // Playable cards: uncovered, still on the tableau, one rank from the waste card.
    const std::uint32_t playable =
        open & (positionsOfRank_[(topRank + 1) % 13] | positionsOfRank_[(topRank + 12) % 13]);
    int plays[32];
    int freed[32];  // each play's ordering score
    int count = 0;
    for (std::uint32_t left = playable; left != 0; left &= left - 1) {
        const int p = std::countr_zero(left);
        // Try first the plays after which the most cards can follow at once (open then,
        // one rank from the played card), then those that uncover the most cards: a
        // winning line is found sooner where runs go on.
        int uncovered = 0;
        std::uint32_t openAfter = open & ~(1u << p);
        for (int k = 0; k < layout.childCount[p]; ++k) {
            const int child = layout.childs[p][k];
            if ((layout.parentsMask[child] & ~(removed | (1u << p))) == 0) {
                ++uncovered;
                openAfter |= 1u << child;
            }
        }
        const int rank = rankAt_[p];
        const int follow =
            std::popcount(openAfter & (positionsOfRank_[(rank + 1) % 13] | positionsOfRank_[(rank + 12) % 13]));
        const int score = follow * 8 + uncovered;
        int j = count++;
        while (j > 0 && score > freed[j - 1]) {
            plays[j] = plays[j - 1];
            freed[j] = freed[j - 1];
            --j;
        }
        plays[j] = p;
        freed[j] = score;
    }
    for (int k = 0; k < count; ++k) {
        const int p = plays[k];
        const std::uint32_t afterRemoved = removed | (1u << p);
        std::uint32_t afterOpen = open & ~(1u << p);
        for (int c = 0; c < layout.childCount[p]; ++c) {
            const int child = layout.childs[p][c];
            if ((layout.parentsMask[child] & ~afterRemoved) == 0) afterOpen |= 1u << child;
        }
        const int rank = rankAt_[p];
        if (--rankCount_[rank] == 0) ranksLeft_ &= ~(1u << rank);
        path_.push_back(gh_[p]);
        const bool won = Solve(afterRemoved, afterOpen, shIndex, rank);
        if (rankCount_[rank]++ == 0) ranksLeft_ |= 1u << rank;
        if (won) return true;
        path_.pop_back();
        if (aborted_) return false;
    }
    if (shIndex >= 0) {
        path_.push_back(-1);
        if (Solve(removed, open, shIndex - 1, sh_[shIndex] % 13)) return true;
        path_.pop_back();
        if (aborted_) return false;
    }
    RememberLost(key, shIndex + 1);
    return false;
}

}  // namespace tripeaks::Pelorin::Tool
