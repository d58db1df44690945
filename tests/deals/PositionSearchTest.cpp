// Deciding positions of a game in progress (TablePosition) with the lost-position search:
// the verdicts must agree with the deal search at the opening, hold along winning lines,
// stay lost in lost deals and agree with a plain exhaustive search along random games.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "DealFixtures.h"
#include "deals/Board.h"
#include "deals/DealReplay.h"
#include "deals/TablePosition.h"
#include "deals/tool/LostPositionSearch.h"
#include "rules/HeapLayout.h"

namespace tripeaks::Pelorin::Tool {
namespace {

constexpr std::int64_t kBudget = 20000000;

// A plain exhaustive search written for the tests: the covering relation straight from
// HeapLayout, no pruning, no move ordering, every decided state of one deal kept in a
// map (the future of a state depends only on the played positions, the stock left and
// the waste rank, so the answers serve every position of the deal). Returns nothing
// when it runs past `budget` new states.
class PlainSearch {
public:
    PlainSearch(const Deal& deal, int layout)
        : heap_(HeapLayout::Create(layout)), deal_(TablePosition::Opening(deal, layout)) {}

    std::optional<bool> Winnable(const TablePosition& p, std::int64_t budget) {
        EXPECT_EQ(p.tableau, deal_.tableau);
        budget_ = budget;
        over_ = false;
        const bool won = Solve(p.gone, p.stockCount, p.wasteTop % 13);
        if (over_) return std::nullopt;
        return won;
    }

private:
    bool Solve(std::uint32_t gone, int stockLeft, int waste) {
        const int count = heap_->Count();
        if (gone == (count == 32 ? ~0u : (1u << count) - 1)) return true;
        const std::uint64_t state = gone | std::uint64_t(stockLeft) << 32 | std::uint64_t(waste) << 40;
        if (const auto known = decided_.find(state); known != decided_.end()) return known->second;
        if (--budget_ < 0) {
            over_ = true;
            return false;
        }
        bool won = false;
        for (int p = 0; p < count && !won && !over_; ++p) {
            if (gone >> p & 1) continue;
            bool covered = false;
            for (int q : heap_->GetParents(p)) covered = covered || !(gone >> q & 1);
            const int rank = deal_.tableau[p] % 13;
            const bool follows = (rank + 1) % 13 == waste || (waste + 1) % 13 == rank;
            if (!covered && follows) won = Solve(gone | 1u << p, stockLeft, rank);
        }
        if (!won && !over_ && stockLeft > 0) won = Solve(gone, stockLeft - 1, deal_.stock[stockLeft - 1] % 13);
        if (over_) return false;
        decided_[state] = won;
        return won;
    }

    std::unique_ptr<HeapLayout> heap_;
    TablePosition deal_;
    std::unordered_map<std::uint64_t, bool> decided_;
    std::int64_t budget_ = 0;
    bool over_ = false;
};

// The legal moves of a position (-1 a draw), found by trying every card.
std::vector<int> LegalMoves(const TablePosition& p, const HeapLayout& heap) {
    std::vector<int> moves;
    for (int id = 0; id < kDealSize; ++id) {
        TablePosition q = p;
        if (q.Play(id, heap)) moves.push_back(id);
    }
    if (p.stockCount > 0) moves.push_back(-1);
    return moves;
}

// A random game: uniformly chosen legal moves until the tableau is clear or none is left.
std::vector<int> RandomPlayout(const Deal& deal, int layout, unsigned seed) {
    const auto heap = HeapLayout::Create(layout);
    std::mt19937 random(seed);
    TablePosition p = TablePosition::Opening(deal, layout);
    std::vector<int> line;
    for (;;) {
        const std::vector<int> moves = LegalMoves(p, *heap);
        if (moves.empty() || p.Cleared()) return line;
        const int move = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
        EXPECT_TRUE(p.Apply(move, *heap));
        line.push_back(move);
    }
}

// The position after the first `k` moves of `line`.
TablePosition After(const Deal& deal, int layout, const std::vector<int>& line, std::size_t k) {
    const auto heap = HeapLayout::Create(layout);
    TablePosition p = TablePosition::Opening(deal, layout);
    for (std::size_t i = 0; i < k; ++i) EXPECT_TRUE(p.Apply(line[i], *heap)) << "move " << i;
    return p;
}

const char* Name(DealVerdict v) {
    return v == DealVerdict::Winnable ? "winnable" : v == DealVerdict::Lost ? "lost" : "undecided";
}

// The deals of the tables: shuffles of small seeds on every layout.
struct DealCase {
    int layout;
    int seed;
};
constexpr DealCase kDeals[] = {
    {0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 1}, {3, 2}, {3, 3},
};

TEST(PositionSearch, TheOpeningPositionGetsTheDealsVerdictAndLine) {
    LostPositionSearch byDeal, byPosition;
    for (int layout = 0; layout < 4; ++layout) {
        for (int seed = 1; seed <= 40; ++seed) {
            const Deal deal = Board::GetRandomBoard(seed);
            const DealVerdict a = byDeal.Decide(deal, layout, kBudget);
            const DealVerdict b = byPosition.Decide(TablePosition::Opening(deal, layout), kBudget);
            ASSERT_EQ(a, b) << "layout " << layout << " seed " << seed;
            EXPECT_EQ(byDeal.Line(), byPosition.Line());
            EXPECT_EQ(byDeal.Positions(), byPosition.Positions());
        }
    }
}

// Every position along a winning line is winnable, and the line the search gives from
// there, after the moves already made, clears the deal.
TEST(PositionSearch, EveryPositionAlongAWinningLineIsWinnable) {
    LostPositionSearch search;
    int lines = 0;
    for (const DealCase& c : kDeals) {
        const Deal deal = Board::GetRandomBoard(c.seed);
        if (search.Decide(deal, c.layout, kBudget) != DealVerdict::Winnable) continue;
        ++lines;
        const std::vector<int> line = search.Line();
        for (std::size_t k = 0; k <= line.size(); ++k) {
            const TablePosition p = After(deal, c.layout, line, k);
            ASSERT_EQ(search.Decide(p, kBudget), DealVerdict::Winnable) << "layout " << c.layout << " seed " << c.seed
                                                                       << " after " << k << " moves";
            std::vector<int> whole(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(k));
            whole.insert(whole.end(), search.Line().begin(), search.Line().end());
            EXPECT_EQ(DealReplay::Check(c.layout, deal, whole), std::nullopt);
        }
    }
    EXPECT_GE(lines, 10);
}

// Along random games the verdicts agree with the plain search: positions known winnable
// and positions known lost, on every layout (one case per layout, so they run side by
// side). In a deal the plain search proves lost, every position reached is lost too. A
// search that keeps what it proved lost from one position of the game to the next (and
// from one deal to the next) answers the same.
class PositionSearchOnLayout : public ::testing::TestWithParam<int> {};

TEST_P(PositionSearchOnLayout, AgreesWithAPlainSearchAlongRandomGames) {
    const int layout = GetParam();
    LostPositionSearch search, remembering;
    std::map<DealVerdict, int> seen;
    for (const DealCase& c : kDeals) {
        if (c.layout != layout) continue;
        const Deal deal = Board::GetRandomBoard(c.seed);
        PlainSearch plain(deal, c.layout);
        const std::optional<bool> dealWinnable = plain.Winnable(TablePosition::Opening(deal, c.layout), kBudget);
        ASSERT_TRUE(dealWinnable.has_value()) << "layout " << c.layout << " seed " << c.seed;
        for (unsigned game = 0; game < 2; ++game) {
            const std::vector<int> line = RandomPlayout(deal, c.layout, c.seed * 100 + game);
            EXPECT_EQ(DealReplay::Check(c.layout, deal, line, false), std::nullopt);
            for (std::size_t k = 0; k <= line.size(); ++k) {
                const TablePosition p = After(deal, c.layout, line, k);
                const std::optional<bool> known = plain.Winnable(p, kBudget);
                ASSERT_TRUE(known.has_value());
                if (!*dealWinnable) {
                    EXPECT_FALSE(*known);
                }
                const DealVerdict verdict = search.Decide(p, kBudget);
                ASSERT_EQ(verdict, *known ? DealVerdict::Winnable : DealVerdict::Lost)
                    << "layout " << c.layout << " seed " << c.seed << " game " << game << " after " << k << " moves";
                EXPECT_EQ(remembering.Decide(p, kBudget, true), verdict);
                ++seen[verdict];
            }
        }
    }
    EXPECT_GT(seen[DealVerdict::Winnable], 10) << "layout " << layout;
    EXPECT_GT(seen[DealVerdict::Lost], 10) << "layout " << layout;
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, PositionSearchOnLayout, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& info) { return "Layout" + std::to_string(info.param); });

// Small positions whose answer is plain by looking: one card left on the tableau.
TEST(PositionSearch, DecidesHandBuiltEndgames) {
    // Tripeaks with every card played but position 0 (the bottom of the first peak),
    // which holds the 7 of clubs (id 6).
    const auto lastCard = [](int waste, std::vector<int> stock) {
        TablePosition p = TablePosition::Opening(testdeals::MakeDeal({{0, 6}}), 0);
        p.gone = ((1u << 28) - 1) & ~1u;
        p.stockCount = static_cast<int>(stock.size());
        for (std::size_t i = 0; i < stock.size(); ++i) p.stock[i] = stock[i];
        p.wasteTop = waste;
        return p;
    };
    struct Case {
        const char* what;
        TablePosition position;
        DealVerdict verdict;
    };
    // The tableau holds ids 0..27 and the stock may take any of 28..51. Waste cards:
    // 7 = 8 of clubs, 18 = 6 of diamonds, 9 = 10 of clubs; stock cards: 33 = 8 of
    // hearts, 31 = 6 of hearts, 35 = 10 of hearts, 36 = Jack of hearts, 48 = 10 of spades.
    const Case cases[] = {
        {"the waste card follows", lastCard(7, {}), DealVerdict::Winnable},
        {"the waste card precedes", lastCard(18, {}), DealVerdict::Winnable},
        {"no neighbour and no stock", lastCard(9, {}), DealVerdict::Lost},
        {"the neighbour is the next draw", lastCard(9, {33}), DealVerdict::Winnable},
        {"the neighbour lies under the next draw", lastCard(9, {31, 35}), DealVerdict::Winnable},
        {"the stock holds no neighbour", lastCard(9, {35, 36, 48}), DealVerdict::Lost},
        {"a dead opening", TablePosition::Opening(testdeals::DeadFlowersDeal(), 3), DealVerdict::Lost},
    };
    LostPositionSearch search;
    for (const Case& c : cases) {
        EXPECT_EQ(search.Decide(c.position, kBudget), c.verdict) << c.what << ": " << Name(search.Decide(c.position, kBudget));
        if (c.verdict == DealVerdict::Winnable) {
            EXPECT_FALSE(search.Line().empty()) << c.what;
        }
    }
    // Too small a budget decides nothing.
    EXPECT_EQ(search.Decide(TablePosition::Opening(Board::GetRandomBoard(1), 0), 3), DealVerdict::Undecided);
}

TEST(PositionSearch, RefusesPositionsThatCannotOccur) {
    const TablePosition opening = TablePosition::Opening(Board::GetRandomBoard(7), 0);
    struct Case {
        const char* what;
        void (*spoil)(TablePosition&);
    };
    const Case cases[] = {
        {"no such layout", [](TablePosition& p) { p.layout = 4; }},
        {"a covered card played", [](TablePosition& p) { p.gone = 1u; }},
        {"a position beyond the layout played", [](TablePosition& p) { p.gone = 1u << 29; }},
        {"a card twice", [](TablePosition& p) { p.stock[0] = p.tableau[3]; }},
        {"a card id out of range", [](TablePosition& p) { p.tableau[5] = 52; }},
        {"the waste card still in the stock", [](TablePosition& p) { p.wasteTop = p.stock[2]; }},
        {"the waste card still on the tableau", [](TablePosition& p) { p.wasteTop = p.tableau[27]; }},
        {"a stock larger than the layout's", [](TablePosition& p) { p.stockCount = 24; }},
        {"a negative stock", [](TablePosition& p) { p.stockCount = -1; }},
    };
    LostPositionSearch search;
    ASSERT_NE(search.Decide(opening, kBudget), DealVerdict::Undecided);
    for (const Case& c : cases) {
        TablePosition p = opening;
        c.spoil(p);
        EXPECT_EQ(search.Decide(p, kBudget), DealVerdict::Undecided) << c.what;
    }
}

TEST(TablePosition, MovesFollowTheRules) {
    const Deal deal = *ParseCompleteDeal(testdeals::kExample);
    const auto heap = HeapLayout::Create(0);
    TablePosition p = TablePosition::Opening(deal, 0);
    EXPECT_EQ(p.stockCount, 23);
    EXPECT_EQ(p.wasteTop, 43);
    // 43 is the 5 of spades; 42 (the 4 of spades) is open on position 27, 6 is covered.
    EXPECT_FALSE(p.Play(6, *heap));
    EXPECT_FALSE(p.Play(37, *heap));  // a stock card
    EXPECT_TRUE(p.Play(42, *heap));
    EXPECT_FALSE(p.Play(42, *heap));  // already played
    EXPECT_EQ(p.wasteTop, 42);
    EXPECT_TRUE(p.Draw());
    EXPECT_EQ(p.wasteTop, 37);
    EXPECT_EQ(p.stockCount, 22);
    for (int i = 0; i < 22; ++i) EXPECT_TRUE(p.Draw());
    EXPECT_FALSE(p.Draw());
    EXPECT_EQ(p.wasteTop, 35);
    EXPECT_TRUE(p.IsValid(*heap));
}

}  // namespace
}  // namespace tripeaks::Pelorin::Tool
