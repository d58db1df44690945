/*
 * Checks the supply of card deals: parsing deal lines, shuffling from a seed, and handing out
 * winnable deals from an old and a new set for each of four layouts. A deal request picks one of
 * the two sets by chance, moves that set's stored cursor on by one line and wraps at the end.
 * Missing files and bad lines are logged, and an empty set is replaced by the other one or finally
 * by a shuffle, so a caller still gets a complete deal. The last test loads the files through the
 * engine's routine and file queue, one after another.
 */
#include "deals/Board.h"

#include <fstream>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "DealFixtures.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "engine/content/AssetFiles.h"
#include "engine/content/FileRequestQueue.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefStore.h"

namespace tripeaks {
namespace {

// Builds a file text with one deal per seed and no final line feed. A seed gives the same deal
// each time, so a test can tell which line was served by comparing it with that seed's shuffle.
std::string Lines(std::initializer_list<int> seeds) {
    std::string text;
    for (int seed : seeds) {
        if (!text.empty()) text += '\n';
        text += DealToString(Board::GetRandomBoard(seed));
    }
    return text;
}

// A board with every file of every layout holding the given lines.
class BoardFixture : public ::testing::Test {
protected:
    // Fills both sets of each layout, choosing the text by the start of the file's name, and then
    // finishes the loading as the real routine would.
    void LoadEverywhere(const std::string& oldText, const std::string& newText) {
        for (std::string_view name : Board::kFileNames)
            board.LoadFile(name, name.starts_with("old") ? oldText : newText);
        board.FinishLoading();
    }
    engine::PrefStore prefs;
    Board board{prefs, 1234u};
};

TEST(BoardDeals, ParsesDealStringsAsTheLibraryWritesThem) {
    const auto ids = Board::String2IntBoard(testdeals::kExample);
    ASSERT_TRUE(ids.has_value());
    ASSERT_EQ(ids->size(), 52u);
    EXPECT_EQ((*ids)[0], 6);
    EXPECT_EQ((*ids)[51], 43);
    // A tab in front, a carriage return at the end and a sign are accepted. An extra space is not,
    // since it makes an empty piece that fails the whole text.
    EXPECT_EQ(Board::String2IntBoard("\t1 +2 -3\r"), (std::vector<int>{1, 2, -3}));
    struct Bad { const char* text; };
    for (const char* bad : {"", "1  2", "1 2 ", " ", "1 x", "1,2", "99999999999", "1 2\n3", "+", "- 1"})
        EXPECT_EQ(Board::String2IntBoard(bad), std::nullopt) << '"' << bad << '"';
    // Parsing only asks for numbers. A complete deal also needs 52 different cards, so a short
    // list or a repeated card is refused here.
    EXPECT_FALSE(ParseCompleteDeal("1 2 3"));
    std::string repeated = testdeals::kExample;
    repeated.replace(0, 1, "11");  // two elevens, no six
    EXPECT_FALSE(ParseCompleteDeal(repeated));
    EXPECT_TRUE(ParseCompleteDeal(testdeals::kExample));
}

TEST(BoardDeals, ShufflesEveryPositionAgainstTheWholeDeck) {
    const Deal a = Board::GetRandomBoard(42);
    EXPECT_TRUE(IsCompleteDeal(a));
    EXPECT_EQ(a, Board::GetRandomBoard(42));
    EXPECT_NE(a, Board::GetRandomBoard(43));
    // Over many seeds each card lands on each place: the whole array is shuffled.
    std::map<int, std::set<int>> placesOfCard0;
    // With 4000 seeds and 52 places, card 0 should land on each place about 77 times. A place that
    // is never reached points to a biased shuffle rather than to bad luck.
    for (int seed = 0; seed < 4000; ++seed) {
        const Deal d = Board::GetRandomBoard(seed);
        for (int i = 0; i < kDealSize; ++i)
            if (d[i] == 0) placesOfCard0[0].insert(i);
    }
    EXPECT_EQ(placesOfCard0[0].size(), 52u);
    engine::PrefStore prefs;
    Board board(prefs, 5u);
    // Without a seed the board draws from its own running generator, so two calls in a row differ.
    EXPECT_NE(board.GetRandomBoard(), board.GetRandomBoard());
}

TEST_F(BoardFixture, CursorStartsAfterARandomLineAndWraps) {
    LoadEverywhere(Lines({1, 2, 3}), Lines({4, 5, 6, 7}));
    EXPECT_FALSE(prefs.HasKey("winboardIndex0"));
    // With no cursor stored, the first call picks a random line and saves it. Later calls step on
    // from there, so the second gives the following line modulo 3.
    const int first = board.winOldIndex(0);
    // Stored at once, under the layout's own key.
    EXPECT_EQ(prefs.GetInt("winboardIndex0", -1), first);
    EXPECT_FALSE(prefs.HasKey("winboardIndex1"));
    EXPECT_FALSE(prefs.HasKey("winboardIndex_new0"));
    EXPECT_EQ(board.winOldIndex(0), (first + 1) % 3);

    prefs.SetInt("winboardIndex_new2", 3);  // the last line of new2
    EXPECT_EQ(board.winNewIndex(2), 0);
    EXPECT_EQ(board.GetNewWinBoard(2), Board::GetRandomBoard(5));  // line 1
    EXPECT_EQ(prefs.GetInt("winboardIndex_new2"), 1);

    // A cursor beyond the file (an older, longer file) still lands on a line.
    prefs.SetInt("winboardIndex3", 41);
    EXPECT_EQ(board.winOldIndex(3), 42 % 3);
    // In C++ the remainder of a negative number can be negative, which would index before the
    // first line. Only the range is checked, not which line is chosen.
    prefs.SetInt("winboardIndex3", -7);
    const int wrapped = board.winOldIndex(3);
    EXPECT_GE(wrapped, 0);
    EXPECT_LT(wrapped, 3);
}

TEST_F(BoardFixture, RandomFirstStartDiffersBetweenDevices) {
    LoadEverywhere(Lines({1, 2, 3, 4, 5, 6, 7, 8}), Lines({9}));
    std::set<int> starts;
    // Each device has its own empty store and its own seed, so each one makes a first start. More
    // than 4 different lines out of 8 shows that the seed matters.
    for (std::uint32_t device = 0; device < 40; ++device) {
        engine::PrefStore fresh;
        Board other(fresh, device);
        for (std::string_view name : Board::kFileNames) other.LoadFile(name, Lines({1, 2, 3, 4, 5, 6, 7, 8}));
        starts.insert(other.winOldIndex(1));
    }
    EXPECT_GT(starts.size(), 4u);
}

TEST_F(BoardFixture, NewSetSuppliesItsShareOfWinnableDeals) {
    // Every old line is the shuffle of seed 1, every new line that of seed 2.
    LoadEverywhere(Lines({1, 1, 1}), Lines({2, 2}));
    const Deal newDeal = Board::GetRandomBoard(2);
    constexpr int kDraws = 20000;
    // The new set's share for the four layouts.
    constexpr double kNewShare[4] = {0.40, 0.80, 0.95, 0.53};
    for (int k = 0; k < 4; ++k) {
        int fromNew = 0;
        // All lines of a set are the same deal, so the deal alone tells its set, wherever the
        // cursor stands. Over 20000 draws the share's standard deviation is about 0.0035 at most,
        // so the tolerance of 0.015 leaves more than four of them.
        for (int i = 0; i < kDraws; ++i) fromNew += board.GetWinBoard(k) == newDeal;
        EXPECT_NEAR(static_cast<double>(fromNew) / kDraws, kNewShare[k], 0.015) << "layout " << k;
    }
}

TEST_F(BoardFixture, SkipsBadLinesWithOneErrorEach) {
    testsupport::LogCapture log;
    const std::string good = DealToString(Board::GetRandomBoard(8));
    board.LoadFile("old1", good + "\n\n1 2 3\n" + good + " 7\nnot a deal\n" + good);
    EXPECT_EQ(board.OldLines(1).size(), 2u);
    EXPECT_EQ(log.Errors().size(), 4u);
    EXPECT_TRUE(log.HasError("Board line erro: old1 line 2"));
    EXPECT_TRUE(log.HasError("Board line erro: old1 line 5"));
    // One final line feed is not an empty deal line.
    log.Clear();
    board.LoadFile("new1", good + "\n");
    EXPECT_EQ(board.NewLines(1).size(), 1u);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(BoardFixture, EmptySetsFallBackToTheOtherSetThenToAShuffle) {
    testsupport::LogCapture log;
    // An empty optional stands for a file that could not be read. It is logged, but it does not
    // stop the loading from finishing.
    for (std::string_view name : Board::kFileNames) board.LoadFile(name, std::nullopt);
    board.LoadFile("old0", Lines({11}));  // layout 0: only the old set
    board.LoadFile("new1", Lines({12}));  // layout 1: only the new set
    board.FinishLoading();
    EXPECT_TRUE(board.IsLoaded());
    EXPECT_TRUE(log.HasError("Board file missing: new0"));
    EXPECT_TRUE(log.HasError("Board set empty: new0"));
    EXPECT_TRUE(log.HasError("Board set empty: old1"));
    // The choice of set is random, so several draws are made to reach the empty set too. Whichever
    // set is picked, the deal must come from the one that has lines.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(board.GetWinBoard(0), Board::GetRandomBoard(11));
        EXPECT_EQ(board.GetNewWinBoard(0), Board::GetRandomBoard(11));
        EXPECT_EQ(board.GetWinBoard(1), Board::GetRandomBoard(12));
        // Layout 2 has no deals at all: every call still gets a complete deal.
        EXPECT_TRUE(IsCompleteDeal(board.GetWinBoard(2)));
        EXPECT_TRUE(IsCompleteDeal(board.GetNewWinBoard(2)));
    }
    // There are only layouts 0 to 3. Any other number is logged and answered with a complete deal
    // instead of reading outside the sets.
    EXPECT_TRUE(IsCompleteDeal(board.GetWinBoard(7)));
    EXPECT_TRUE(log.HasError("Board layout erro: 7"));
}

TEST(BoardLoading, RoutineReadsTheEightFilesThenSetsIsLoaded) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Board");
    for (std::string_view name : Board::kFileNames) {
        if (name == "new3") continue;  // missing: must not keep the game waiting
        // The fourth character of the name is the layout's digit, and its character code serves as
        // the seed of the first line. The old and new files of one layout therefore hold the same
        // two deals.
        std::ofstream(dir.Path() / "Board" / name, std::ios::binary) << Lines({static_cast<int>(name[3]), 99});
    }
    engine::Time time;
    engine::RoutineRunner runner(time);
    engine::FileRequestQueue files(time);
    const engine::AssetFiles assets(dir.Path());
    engine::PrefStore prefs;
    Board board(prefs, 3u);
    engine::Object host;
    testsupport::LogCapture log;
    board.Init(runner, host, files, assets);
    EXPECT_FALSE(board.IsLoaded());
    // Puts the cursor of old3 on the second and last of its lines, so its next deal wraps to the
    // first.
    prefs.SetInt("winboardIndex3", 1);
    int frames = 0;
    // The limit of 20 frames turns a load that never finishes into a failed check instead of an
    // endless loop.
    for (; frames < 20 && !board.IsLoaded(); ++frames) {
        time.BeginFrame(1.0f / 60.0f);
        // The file queue steps before the routine, so a read that completes in this frame can be
        // picked up by the routine in the same frame.
        files.Step();
        runner.Step();
    }
    EXPECT_GE(frames, 8);  // one file after the other, each on a later frame
    ASSERT_TRUE(board.IsLoaded());
    EXPECT_EQ(board.OldLines(2).size(), 2u);
    EXPECT_TRUE(log.HasError("Board file missing: new3"));
    EXPECT_EQ(board.GetNewWinBoard(3), Board::GetRandomBoard('3'));  // lent by old3, line order
}

}  // namespace
}  // namespace tripeaks
