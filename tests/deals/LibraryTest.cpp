/*
 * Checks the deal library from two sides: the shipped files must replay to wins and load into the
 * game in sufficient number, and a small library built in a temporary directory must give exact
 * counts and messages. The built library is verified once intact, then spoiled and verified again,
 * so the second set of expectations depends on the first.
 */
#include "deals/tool/LibraryVerifier.h"

#include <fstream>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "deals/Board.h"
#include "deals/tool/DealLibraryFiles.h"
#include "engine/content/AssetFiles.h"
#include "engine/prefs/PrefStore.h"

namespace tripeaks::Pelorin::Tool {
namespace {

const std::filesystem::path kShipped = std::filesystem::path(TRIPEAKS_SOURCE_DIR) / "assets" / "Board";

TEST(ShippedLibrary, EveryDealReplaysToAWin) {
    const VerifyReport report = LibraryVerifier::Verify(kShipped);
    for (const auto& problem : report.problems) ADD_FAILURE() << problem;
    EXPECT_EQ(report.failed, 0);
    // Four layouts with an old and a new file each, at 1000 deals a file, make 8000; without this
    // floor a run that verified nothing could still show no failures.
    EXPECT_GE(report.verified, 8000);
}

TEST(ShippedLibrary, TheGameLoadsAtLeastAThousandDealsPerFile) {
    engine::PrefStore prefs;
    Board board(prefs, 1u);
    board.LoadAll(engine::AssetFiles(kShipped.parent_path()));
    ASSERT_TRUE(board.IsLoaded());
    for (int k = 0; k < 4; ++k) {
        EXPECT_GE(board.OldLines(k).size(), 1000u) << "old" << k;
        EXPECT_GE(board.NewLines(k).size(), 1000u) << "new" << k;
    }
}

// A small library written by the tool's own writer, then spoiled in several ways.
TEST(LibraryVerifier, CountsEveryKindOfFault) {
    testsupport::TempDir dir;
    BoardInfos infos;
    DealSolver solver;
    SolveOptions options;
    options.rememberLost = true;
    options.stepMax = 1000000;
    for (int k = 0; k < 4; ++k) {
        // Seeds that yield no solution are skipped, so the loop runs until the layout has four
        // solved deals, two for each file.
        for (int seed = 1; infos.List(k)->size() < 4; ++seed) {
            if (auto outcome = solver.Solve(Board::GetRandomBoard(seed), k, options); outcome.info)
                infos.List(k)->push_back(*outcome.info);
        }
        LibrarySplit split{{(*infos.List(k))[0], (*infos.List(k))[1]}, {(*infos.List(k))[2], (*infos.List(k))[3]}};
        ASSERT_TRUE(DealLibraryFiles::WriteLayout(dir.Path(), k, split));
    }
    // Deals of layout 3 have no recorded line: the verifier finds one itself.
    BoardInfos recorded = infos;
    recorded.board3.clear();
    ASSERT_TRUE(DealLibraryFiles::WriteInfos(dir.Path(), recorded));
    VerifyReport report = LibraryVerifier::Verify(dir.Path());
    EXPECT_EQ(report.verified, 16);
    EXPECT_EQ(report.failed, 0);

    // A recorded line that does not win, a bad line, an empty file, a missing file.
    recorded.board0[0].actions.pop_back();
    ASSERT_TRUE(DealLibraryFiles::WriteInfos(dir.Path(), recorded));
    std::ofstream(dir.Path() / "new1", std::ios::app) << "\n1 2 3";
    std::ofstream(dir.Path() / "old2", std::ios::trunc);
    std::filesystem::remove(dir.Path() / "new2");
    report = LibraryVerifier::Verify(dir.Path());
    EXPECT_EQ(report.failed, 4);
    // Of 16 deals, one loses its winning line, two go with the emptied old2 and two with the
    // removed new2, leaving 11.
    EXPECT_EQ(report.verified, 16 - 1 - 2 - 2);
    ASSERT_EQ(report.problems.size(), 4u);
    EXPECT_EQ(report.problems[0], "old0 line 1: 1 tableau cards left");
    EXPECT_EQ(report.problems[1], "new1 line 3: not a complete deal");
    EXPECT_EQ(report.problems[2], "old2: holds no deals");
    EXPECT_EQ(report.problems[3], "new2: missing");
}

}  // namespace
}  // namespace tripeaks::Pelorin::Tool
