#include "deals/tool/DealSolver.h"

#include <gtest/gtest.h>

#include "DealFixtures.h"
#include "deals/Board.h"
#include "deals/DealReplay.h"
#include "deals/tool/BatchGenerator.h"
#include "deals/tool/DealRating.h"

namespace tripeaks::Pelorin::Tool {
namespace {

TEST(LostPositionSearch, ProvesTheDeadDealLostAndWinsTheExample) {
    LostPositionSearch search;
    EXPECT_EQ(search.Decide(testdeals::DeadFlowersDeal(), 3, 1000000), DealVerdict::Lost);
    EXPECT_LE(search.Positions(), 20);  // at most the 19 draws and the last position

    const Deal example = *ParseCompleteDeal(testdeals::kExample);
    ASSERT_EQ(search.Decide(example, 0, 1000000), DealVerdict::Winnable);
    EXPECT_EQ(DealReplay::Check(0, example, search.Line()), std::nullopt);

    // Too small a budget decides nothing.
    EXPECT_EQ(search.Decide(example, 0, 3), DealVerdict::Undecided);
}

// With lost positions remembered, the tool must keep the game's search's own line on
// every deal, and report nothing where the game's search finds nothing.
TEST(DealSolver, RememberingLostPositionsKeepsTheSameLines) {
    DealSolver plain, remembering;
    SolveOptions plainOptions;
    plainOptions.stepMax = 30000;
    SolveOptions memoOptions = plainOptions;
    memoOptions.rememberLost = true;
    int lines = 0, lost = 0;
    for (int seed = 1; seed <= 80; ++seed) {
        for (int layout = 0; layout < 4; ++layout) {
            const Deal deal = Board::GetRandomBoard(BatchGenerator::DealSeed(77, seed));
            const SolveOutcome a = plain.Solve(deal, layout, plainOptions);
            const SolveOutcome b = remembering.Solve(deal, layout, memoOptions);
            ASSERT_EQ(a.info.has_value(), b.info.has_value()) << "seed " << seed << " layout " << layout;
            if (a.info) {
                ++lines;
                EXPECT_EQ(a.info->actions, b.info->actions);
                EXPECT_EQ(b.verdict, DealVerdict::Winnable);
                EXPECT_EQ(DealReplay::Check(layout, deal, b.info->actions), std::nullopt);
            }
            if (b.verdict == DealVerdict::Lost) {
                ++lost;
                // Lost is final: no line of the game's search wins it with any budget.
                EXPECT_FALSE(a.info.has_value());
                EXPECT_EQ(b.steps, 0);
            }
        }
    }
    EXPECT_GT(lines, 100);
    EXPECT_GT(lost, 10);  // mostly Pyramid deals
}

TEST(DealRating, CountsWinningPlayoutsReproducibly) {
    // The dead deal can never be won; the example deal often is.
    EXPECT_EQ(DealRating::RandomPlayoutWins(3, testdeals::DeadFlowersDeal(), 50, 1), 0.0);
    const Deal example = *ParseCompleteDeal(testdeals::kExample);
    const double share = DealRating::RandomPlayoutWins(0, example, 400, 9);
    EXPECT_GT(share, 0.0);
    EXPECT_LE(share, 1.0);
    EXPECT_EQ(share, DealRating::RandomPlayoutWins(0, example, 400, 9));
}

TEST(BatchGenerator, GivesTheSameDealsWithAnyNumberOfThreads) {
    GenerateOptions options;
    options.layouts = {0, 2};
    options.count = 6;
    options.seed = 5;
    options.solve.stepMax = 200000;
    options.solve.rememberLost = true;
    options.threads = 1;
    const BoardInfos one = BatchGenerator::Generate(options);
    options.threads = 3;
    const BoardInfos three = BatchGenerator::Generate(options);
    ASSERT_EQ(one.board0.size(), 6u);
    ASSERT_EQ(one.board2.size(), 6u);
    EXPECT_TRUE(one.board1.empty());
    for (int k : {0, 2}) {
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ((*one.List(k))[i].board, (*three.List(k))[i].board);
            EXPECT_EQ((*one.List(k))[i].actions, (*three.List(k))[i].actions);
            EXPECT_EQ(DealReplay::Check(k, (*one.List(k))[i].board, (*one.List(k))[i].actions), std::nullopt);
        }
    }
}

}  // namespace
}  // namespace tripeaks::Pelorin::Tool
