#include "deals/tool/DealSearch.h"

#include <gtest/gtest.h>

#include "DealFixtures.h"
#include "ReferenceSearch.h"
#include "deals/Board.h"
#include "deals/DealReplay.h"
#include "deals/tool/Card.h"

namespace tripeaks::Pelorin::Tool {
namespace {

using testdeals::MakeDeal;

TEST(DealSearch, LaysOutTheExampleDeal) {
    DealSearch search;
    search.Init(*ParseCompleteDeal(testdeals::kExample), 0, 5000, 100);
    EXPECT_EQ(search.TableauCard(0), 6);
    EXPECT_EQ(search.TableauCard(1), 11);
    EXPECT_EQ(search.StockIndex(), 22);  // 23 cards in the stock
    EXPECT_EQ(search.StockCard(22), 37);
    EXPECT_EQ(search.StockCard(0), 35);  // deal index 28
    EXPECT_EQ(search.Waste(), (std::vector<int>{43}));
    // Positions 27 down to 18 are open, in that order.
    EXPECT_EQ(search.CanMove(), (std::vector<int>{42, 0, 36, 25, 19, 14, 12, 44, 47, 45}));
    EXPECT_TRUE(search.IsFront(42));
    EXPECT_FALSE(search.IsFront(6));
    EXPECT_FALSE(search.IsFront(37));
}

TEST(DealSearch, ContinuityJoinsKingAndAce) {
    struct Case { int a, b; bool continues; };
    const Case cases[] = {
        {0, 12, true}, {12, 0, true}, {1, 0, true}, {11, 12, true}, {13, 25, true}, {26 + 1, 0, true},
        {0, 11, false}, {1, 12, false}, {5, 18, false}, {0, 0, false}, {3, 6, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Card{c.a}.IsContinuous(Card{c.b}), c.continues) << c.a << " on " << c.b;
    EXPECT_EQ(Card{0}.ToString(), "♣1");
    EXPECT_EQ(Card{51}.ToString(), "♠13");
    EXPECT_EQ(Card{14}.ToString(), "♦2");
}

TEST(DealSearch, PlaysThatUncoverCardsAreAppendedAndUndoneExactly) {
    DealSearch search;
    search.Init(*ParseCompleteDeal(testdeals::kExample), 0, 0, 100);
    // Position 18 (card 45) uncovers nothing: 9 is still under 19.
    search.CHPush(45);
    search.GHpop(45);
    EXPECT_EQ(search.CanMove(), (std::vector<int>{42, 0, 36, 25, 19, 14, 12, 44, 47}));
    // Position 19 (card 47) then frees position 9 (card 5).
    search.CHPush(47);
    search.GHpop(47);
    EXPECT_EQ(search.CanMove(), (std::vector<int>{42, 0, 36, 25, 19, 14, 12, 44, 5}));
    EXPECT_TRUE(search.IsFront(5));
    // Undo puts the card back at the end and covers 5 again.
    search.GHPush(47);
    search.CHPPop();
    EXPECT_EQ(search.CanMove(), (std::vector<int>{42, 0, 36, 25, 19, 14, 12, 44, 47}));
    EXPECT_FALSE(search.IsFront(5));
}

TEST(DealSearch, OrdersByComboThenNewAddThenChildAndDrawsLast) {
    // Tripeaks, waste card a Six (id 5). Open row: position 18 .. 27.
    //   27: Seven (6), 26: Eight (7)  -> the Seven has combo 2, child 1
    //   25: Five (4)                  -> combo 1, child 2
    //   24, 23: Fives (17, 30)        -> combo 1, child 2, tie: canMove order 24, 23
    //   22: Five (43) whose neighbour 21 is played first -> newAdd 1
    const Deal deal = MakeDeal({{27, 6}, {26, 7}, {25, 4}, {24, 17}, {23, 30}, {22, 43}, {21, 0},
                                {20, 26}, {19, 39}, {18, 12}, {51, 5}});
    DealSearch search;
    search.Init(deal, 0, 0, 100);
    // Play position 21 (an Ace) out of the way by hand, leaving its neighbour half free.
    search.CHPush(0);
    search.GHpop(0);
    search.CHPush(5);  // a Six back on the waste
    const auto alternatives = search.Alternatives();
    std::vector<int> ids;
    for (const auto& a : alternatives) ids.push_back(a.id);
    // Seven (combo 2) first although its child count is lower; then the Five that
    // uncovers a card; then the other Fives in canMove order; the draw last.
    EXPECT_EQ(ids, (std::vector<int>{6, 43, 4, 17, 30, -1}));
    ASSERT_EQ(alternatives.size(), 6u);
    EXPECT_EQ(alternatives[0].combo, 2);
    EXPECT_EQ(alternatives[0].child, 1);
    EXPECT_EQ(alternatives[1].newAdd, 1);
    EXPECT_EQ(alternatives[2].newAdd, 0);
    EXPECT_EQ(alternatives[2].child, 2);
}

TEST(DealSearch, ReportsNothingWhenNoAlternativeIsLeftAtTheFirstLevel) {
    DealSearch search;
    search.Init(testdeals::DeadFlowersDeal(), 3, 0, 1000);
    // Draw the whole stock by hand: nothing continues, nothing is left to draw.
    while (search.StockIndex() >= 0) search.CHPush(search.SHPPop());
    EXPECT_TRUE(search.Alternatives().empty());
    EXPECT_EQ(search.Action(0), SearchResult::Failed);
    EXPECT_EQ(search.moves(), 1);
    EXPECT_FALSE(search.Result().has_value());

    // From the deal itself the only moves are the 19 draws, then it backtracks out.
    search.Init(testdeals::DeadFlowersDeal(), 3, 0, 1000);
    EXPECT_EQ(search.RunToEnd(), SearchResult::Failed);
    EXPECT_EQ(search.moves(), 20 + 19);
}

TEST(DealSearch, StopsAtTheBudgetAndCountsPauses) {
    const Deal deal = Board::GetRandomBoard(3);
    DealSearch search;
    search.Init(deal, 2, 0, 250);
    // 250 steps are far too few for this deal: the search gives up at the budget.
    ASSERT_EQ(search.RunToEnd(), SearchResult::Failed);
    EXPECT_EQ(search.moves(), 250);
    EXPECT_FALSE(search.Result().has_value());

    // Bursts of 4: the fourth step of each burst pauses and is taken again.
    search.Init(Board::GetRandomBoard(5), 0, 4, 1000);
    EXPECT_EQ(search.Action(0), SearchResult::Paused);
    EXPECT_EQ(search.moves(), 4);
    EXPECT_EQ(search.Action(search.PausedStep()), SearchResult::Paused);
    EXPECT_EQ(search.moves(), 8);
}

TEST(DealSearch, FindsAndReportsAWinnableDeal) {
    const Deal deal = *ParseCompleteDeal(testdeals::kExample);
    DealSearch search;
    search.Init(deal, 0, 5000, 50000000);
    ASSERT_EQ(search.RunToEnd(), SearchResult::Won);
    const BoardInfo& info = *search.Result();
    EXPECT_EQ(info.layout, 0);
    EXPECT_EQ(info.board, deal);
    EXPECT_EQ(DealReplay::Check(0, deal, info.actions), std::nullopt);
    // Every tableau card is played once; draws are -1.
    EXPECT_EQ(std::count_if(info.actions.begin(), info.actions.end(), [](int a) { return a >= 0; }), 28);
}

// The fast search must take exactly the steps of the word-for-word model: same step
// count, same pauses, same line, on deals of every layout.
TEST(DealSearch, MatchesTheLiteralModelStepForStep) {
    DealSearch search;
    reference::ReferenceSearch model;
    int wins = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        for (int layout = 0; layout < 4; ++layout) {
            const Deal deal = Board::GetRandomBoard(seed * 7919);
            const int speed = seed % 3 == 0 ? 97 : 0;
            const std::int64_t budget = seed % 5 == 0 ? 40000 : 6000;
            search.Init(deal, layout, speed, budget);
            model.Init(deal, layout, speed, budget);
            int step = 0, modelStep = 0;
            SearchResult r;
            for (;;) {
                r = search.Action(step);
                const bool modelPaused = model.Action(modelStep);
                ASSERT_EQ(r == SearchResult::Paused, modelPaused) << "seed " << seed << " layout " << layout;
                ASSERT_EQ(search.moves(), model.moves) << "seed " << seed << " layout " << layout;
                if (!modelPaused) break;
                step = search.PausedStep();
                ASSERT_EQ(step, modelStep);
            }
            ASSERT_EQ(r == SearchResult::Won, model.result.has_value());
            if (model.result) {
                ++wins;
                EXPECT_EQ(search.Result()->actions, *model.result);
            }
        }
    }
    EXPECT_GT(wins, 20);  // the comparison covered many complete lines
}

}  // namespace
}  // namespace tripeaks::Pelorin::Tool
