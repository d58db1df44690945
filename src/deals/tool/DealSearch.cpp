/*
 * Searches depth first for a line that clears the tableau, changing one set of piles in place and
 * undoing moves to backtrack. Init lays out the deal, and Action then loops: it lists the playable
 * cards, takes alternative `step` through the pile primitives and pushes it on gameActions_, or
 * pops the last move when no alternative is left. The masks, canMove_ and rankCounts_ are updated
 * together by those primitives, so their calls must stay paired and in order. Score and ComboFrom
 * rank the plays, and Finish turns the move stack into the result.
 */
#include "deals/tool/DealSearch.h"

#include <algorithm>
#include <cassert>

#include "deals/tool/Card.h"
#include "engine/core/Log.h"

namespace tripeaks::Pelorin::Tool {
namespace {

constexpr int kComboCacheBits = 14;
// Makes each real key non-zero, so rank 0 with no other cards is not mistaken for an empty cache
// entry.
constexpr std::uint64_t kComboKeyUsed = 1ull << 63;

// Three bits hold 0..7, enough for the four cards of a rank; thirteen ranks fill bits 0..38.
constexpr std::uint64_t RankUnit(int rank) { return 1ull << (3 * rank); }
constexpr int RankCount(std::uint64_t counts, int rank) { return static_cast<int>((counts >> (3 * rank)) & 7); }

}  // namespace

// The combo cache outlives Init, since its values depend only on a rank and the counts, not on the
// deal.
DealSearch::DealSearch()
    : layouts_(SearchLayout::BuildAll()), ghLayout_(&layouts_[0]), comboCache_(1u << kComboCacheBits) {}

void DealSearch::Init(const Deal& board, int layoutIndex, int speed, std::int64_t max) {
    movesSpeed_ = speed;
    maxMoves_ = max;
    if (!IsCompleteDeal(board) || layoutIndex < 0 || layoutIndex >= 4) {
        // Searching a broken deal would read outside the piles: the search fails at
        // once instead, with one line.
        engine::Log::Error("BoardCreater deal erro: " + DealToString(board) + " layout " + std::to_string(layoutIndex));
        board_ = board;
        layoutIndex_ = layoutIndex;
        moves_ = 0;
        depth_ = 0;
        result_.reset();
        // With moves_ and the budget both 0, the first Action call returns Failed before it
        // touches a pile.
        maxMoves_ = 0;
        chCount_ = 0;
        canMoveCount_ = 0;
        shIndex_ = -1;
        return;
    }
    moves_ = 0;
    depth_ = 0;
    result_.reset();
    board_ = board;
    layoutIndex_ = layoutIndex;
    ghLayout_ = &layouts_[layoutIndex];
    const int ghCount = ghLayout_->count;

    removed_ = 0;
    front_ = 0;
    canMoveCount_ = 0;
    rankCounts_ = 0;
    chCount_ = 0;
    positionOf_.fill(-1);
    gh_.fill(-1);
    sh_.fill(-1);

    for (int i = 0; i < ghCount; ++i) {
        gh_[i] = static_cast<std::int8_t>(board[i]);
        rankAt_[i] = static_cast<std::int8_t>(board[i] % 13);
        positionOf_[board[i]] = static_cast<std::int8_t>(i);
    }
    // The uncovered positions are numbered last in every layout: scan down to the first
    // covered one, so canMove starts in descending position order.
    for (int i = ghCount - 1; i >= 0; --i) {
        if (ghLayout_->parentsMask[i] != 0) break;
        front_ |= 1u << i;
        canMove_[canMoveCount_++] = static_cast<std::int8_t>(i);
        rankCounts_ += RankUnit(rankAt_[i]);
    }
    // The stock is entries ghCount..50 with 50 on top. A tableau of 28, for example, leaves 23
    // cards and a top index of 22.
    for (int i = 0; i <= 50 - ghCount; ++i) sh_[i] = static_cast<std::int8_t>(board[ghCount + i]);
    shIndex_ = 50 - ghCount;
    // The start card has no tableau position, so this push leaves removed_ as it is.
    CHPush(board[51]);
}

// --- pile primitives -------------------------------------------------------------

void DealSearch::CHPush(int card) {
    ch_[chCount_++] = static_cast<std::int8_t>(card);
    const int p = positionOf_[card];
    if (p >= 0) removed_ |= 1u << p;
}

int DealSearch::CHPPop() {
    const int card = ch_[--chCount_];
    const int p = positionOf_[card];
    if (p >= 0) removed_ &= ~(1u << p);
    return card;
}

// The card stays in sh_ above the index, which is why SHPush can put it back by raising the index
// alone.
int DealSearch::SHPPop() { return sh_[shIndex_--]; }

void DealSearch::SHPush() { ++shIndex_; }

void DealSearch::RemoveFromCanMove(int position) {
    for (int k = 0; k < canMoveCount_; ++k) {
        if (canMove_[k] == position) {
            // Shifting down, rather than swapping in the last entry, keeps the order on which ties
            // between plays depend.
            for (int j = k + 1; j < canMoveCount_; ++j) canMove_[j - 1] = canMove_[j];
            --canMoveCount_;
            rankCounts_ -= RankUnit(rankAt_[position]);
            return;
        }
    }
}

// Expects CHPush to have run for this card: its bit in removed_ must be set, or the cards below
// would still count as covered. The played card keeps its own front_ bit, so readers of front_
// also look at removed_.
void DealSearch::GHpop(int card) {
    const int pos = positionOf_[card];
    RemoveFromCanMove(pos);
    const SearchLayout& layout = *ghLayout_;
    for (int k = 0; k < layout.childCount[pos]; ++k) {
        const int p = layout.childs[pos][k];
        if ((layout.parentsMask[p] & ~removed_) == 0) {
            front_ |= 1u << p;
            canMove_[canMoveCount_++] = static_cast<std::int8_t>(p);
            rankCounts_ += RankUnit(rankAt_[p]);
        } else {
            front_ &= ~(1u << p);
        }
    }
}

// Undoes GHpop: the card becomes playable again and the cards it covers leave the list. It goes to
// the end of canMove_, not to its former place, so tie order can differ after an undo.
void DealSearch::GHPush(int card) {
    const int pos = positionOf_[card];
    canMove_[canMoveCount_++] = static_cast<std::int8_t>(pos);
    rankCounts_ += RankUnit(rankAt_[pos]);
    const SearchLayout& layout = *ghLayout_;
    for (int k = 0; k < layout.childCount[pos]; ++k) {
        const int p = layout.childs[pos][k];
        if (front_ & (1u << p)) {
            front_ &= ~(1u << p);
            RemoveFromCanMove(p);
        }
    }
}

// --- scoring ---------------------------------------------------------------------

int DealSearch::ComboFrom(int rank, std::uint64_t counts) const {
    // The rank sits at bit 40, above the counts, so the two parts cannot overlap.
    const std::uint64_t key = kComboKeyUsed | (static_cast<std::uint64_t>(rank) << 40) | counts;
    // The top 14 bits of the product are the slot number. The full key is compared, so a collision
    // costs a recount but gives no wrong value.
    ComboEntry& entry = comboCache_[(key * 0x9E3779B97F4A7C15ull) >> (64 - kComboCacheBits)];
    if (entry.key == key) return entry.value;
    int best = 0;
    // Adding 12 modulo 13 steps one rank down: 0 becomes 12.
    for (int next : {(rank + 1) % 13, (rank + 12) % 13}) {
        if (RankCount(counts, next) > 0) best = std::max(best, ComboFrom(next, counts - RankUnit(next)));
    }
    // The recursion may have reused this slot; write it again.
    ComboEntry& slot = comboCache_[(key * 0x9E3779B97F4A7C15ull) >> (64 - kComboCacheBits)];
    slot.key = key;
    slot.value = best + 1;
    return best + 1;
}

int DealSearch::GetCombo(int id) const {
    const int rank = id % 13;
    std::uint64_t counts = rankCounts_;
    const int p = positionOf_[id];
    // The card itself leaves the list before the run is counted.
    if (p >= 0 && (front_ & (1u << p)) && !(removed_ & (1u << p))) counts -= RankUnit(rank);
    return ComboFrom(rank, counts);
}

// Packs the three criteria so that one integer comparison orders them: combo 3, newAdd 1, child 2
// gives 196866. newAdd counts the cards that would lie free once this one is gone.
int DealSearch::Score(int position) const {
    const SearchLayout& layout = *ghLayout_;
    const int rank = rankAt_[position];
    const int combo = ComboFrom(rank, rankCounts_ - RankUnit(rank));
    const std::uint32_t gone = removed_ | (1u << position);
    int newAdd = 0;
    const int child = layout.childCount[position];
    for (int k = 0; k < child; ++k) {
        if ((layout.parentsMask[layout.childs[position][k]] & ~gone) == 0) ++newAdd;
    }
    return (combo << 16) | (newAdd << 8) | child;
}

// `step` must be below `count`; Action takes the draw before it gets here.
int DealSearch::SelectPlay(const int* candidates, int count, int step) const {
    // Insertion into a list kept in descending score order, a new entry going before
    // the first one it beats: ties keep the order of canMove.
    int order[32];
    int score[32];
    for (int k = 0; k < count; ++k) {
        const int s = Score(candidates[k]);
        int j = k;
        while (j > 0 && s > score[j - 1]) {
            score[j] = score[j - 1];
            order[j] = order[j - 1];
            --j;
        }
        score[j] = s;
        order[j] = candidates[k];
    }
    return order[step];
}

std::vector<DealSearch::Alternative> DealSearch::Alternatives() const {
    std::vector<Alternative> list;
    if (chCount_ == 0) return list;
    const int top = ch_[chCount_ - 1] % 13;
    for (int k = 0; k < canMoveCount_; ++k) {
        const int pos = canMove_[k];
        if (!Card::RanksContinue(rankAt_[pos], top)) continue;
        const int s = Score(pos);
        Alternative a{gh_[pos], s >> 16, (s >> 8) & 0xff, s & 0xff};
        // The strict comparisons put an equal entry after the earlier ones, matching the order
        // SelectPlay uses.
        auto before = std::find_if(list.begin(), list.end(), [&](const Alternative& e) {
            return a.combo > e.combo || (a.combo == e.combo && a.newAdd > e.newAdd) ||
                   (a.combo == e.combo && a.newAdd == e.newAdd && a.child > e.child);
        });
        list.insert(before, a);
    }
    if (shIndex_ >= 0) list.push_back(Alternative{});
    return list;
}

// --- the search ------------------------------------------------------------------

SearchResult DealSearch::Action(int step) {
    for (;;) {
        // Tested before the win below, so noticing a cleared board takes one step more than the
        // play that cleared it.
        if (moves_ == maxMoves_) return Finish(false);
        ++moves_;
        if (movesSpeed_ > 0 && ++moveSpeed_ >= movesSpeed_) {
            moveSpeed_ = 0;
            // The step is counted but not carried out; resuming with this index takes it up again
            // at the same position.
            pausedStep_ = step;
            return SearchResult::Paused;
        }
        // A tableau with cards left has at least one uncovered, so an empty list means it is
        // cleared.
        if (canMoveCount_ == 0) return Finish(true);

        const std::uint32_t adjacent = AdjacentRanks(ch_[chCount_ - 1] % 13);
        int candidates[32];
        int count = 0;
        for (int k = 0; k < canMoveCount_; ++k) {
            const int pos = canMove_[k];
            if ((adjacent >> rankAt_[pos]) & 1) candidates[count++] = pos;
        }
        // The draw comes after the plays at index `count`. With an empty stock that index is out
        // of range, which leads to backtracking.
        const int alternatives = count + (shIndex_ >= 0 ? 1 : 0);

        if (step < alternatives) {
            if (step == count) {
                CHPush(SHPPop());
                gameActions_[depth_++] = Move{-1, step};
            } else {
                // A single candidate needs no scoring.
                const int pos = count == 1 ? candidates[0] : SelectPlay(candidates, count, step);
                const int card = gh_[pos];
                CHPush(card);
                GHpop(card);
                gameActions_[depth_++] = Move{static_cast<std::int8_t>(pos), step};
            }
            // The new position starts with its best alternative.
            step = 0;
        } else if (depth_ > 0) {
            const Move move = gameActions_[--depth_];
            if (move.position < 0) {
                CHPPop();
                SHPush();
            } else {
                // GHPush must come first, as it takes the card from the top of the waste pile,
                // which CHPPop then removes.
                GHPush(ch_[chCount_ - 1]);
                CHPPop();
            }
            // Goes on with the alternative after the undone one; if there is none, the next pass
            // backtracks further.
            step = move.step + 1;
        } else {
            return Finish(false);
        }
    }
}

SearchResult DealSearch::RunToEnd() {
    SearchResult r = Action(0);
    while (r == SearchResult::Paused) r = Action(pausedStep_);
    return r;
}

SearchResult DealSearch::Finish(bool won) {
    if (!won) {
        result_.reset();
        return SearchResult::Failed;
    }
    BoardInfo info;
    info.layout = layoutIndex_;
    info.board = board_;
    info.actions.resize(depth_);
    // Popping the stack writes the line from its last move backwards.
    for (int i = depth_ - 1; i >= 0; --i) {
        const Move& m = gameActions_[i];
        // Positions become card ids here; gh_ still holds played cards, since only Init writes it.
        info.actions[i] = m.position < 0 ? -1 : gh_[m.position];
    }
    depth_ = 0;
    result_ = std::move(info);
    return SearchResult::Won;
}

// --- read access -------------------------------------------------------------------

std::vector<int> DealSearch::Waste() const { return {ch_.begin(), ch_.begin() + chCount_}; }

std::vector<int> DealSearch::CanMove() const {
    std::vector<int> ids;
    for (int k = 0; k < canMoveCount_; ++k) ids.push_back(gh_[canMove_[k]]);
    return ids;
}

bool DealSearch::IsFront(int id) const {
    const int p = positionOf_[id];
    // A played tableau card also counts as uncovered, hence both masks.
    if (p >= 0) return (front_ | removed_) & (1u << p);
    // A card off the tableau counts only once it is on the waste pile, which includes the start
    // card.
    return std::find(ch_.begin(), ch_.begin() + chCount_, id) != ch_.begin() + chCount_;
}

}  // namespace tripeaks::Pelorin::Tool
