/*
 * Checks the deal tool from its small helpers up to whole runs: removing repeats, comparing and
 * printing lines, the JSON form, then solving and batch generation. The hosted tests own a clock
 * and a routine runner and move both by hand, so a search that pauses between bursts goes on only
 * while Frames is called. They set the burst size before Awake, which starts the first search; a
 * size of 0 lets a batch finish inside the call.
 */
#include "deals/tool/BoardTool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "DealFixtures.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "deals/Board.h"
#include "deals/tool/BoardInfos.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"

namespace tripeaks::Pelorin::Tool {
namespace {

// Equal seeds must give equal deals, since the repeat test builds the same entry several times and
// compares the results.
BoardInfo Info(int seed, int layout = 0) {
    BoardInfo info;
    info.layout = layout;
    info.board = Board::GetRandomBoard(seed);
    info.actions = {-1, seed};
    return info;
}

// Keeps the deals only, so that a comparison ignores layout and line.
std::vector<Deal> Deals(const std::vector<BoardInfo>& list) {
    std::vector<Deal> deals;
    for (const auto& info : list) deals.push_back(info.board);
    return deals;
}

TEST(BoardTool, DeleteRepeatKeepsTheFirstOfEqualDeals) {
    std::vector<BoardInfo> list{Info(1), Info(2), Info(2), Info(2), Info(3), Info(1)};
    list[2].actions = {7};  // same deal, other line: still a repeat
    BoardTool::DeleteRepeat(list);
    EXPECT_EQ(Deals(list), (std::vector<Deal>{Info(1).board, Info(2).board, Info(3).board}));
    // The survivor is the first entry of seed 2 with its line {-1, 2}; the one changed to {7} is
    // dropped.
    EXPECT_EQ(list[1].actions, Info(2).actions);

    std::vector<BoardInfo> empty;
    BoardTool::DeleteRepeat(empty);
    EXPECT_TRUE(empty.empty());
}

// The order of the arguments matters: b starts with all three values of a, so Same(a, b) holds,
// while Same(b, a) fails because b has a fourth value.
TEST(BoardTool, SameComparesThePrefixOfTheFirst) {
    const std::vector<int> a{1, 2, 3}, b{1, 2, 3, 4}, c{1, 2, 4};
    EXPECT_TRUE(BoardTool::Same(a, b));
    EXPECT_FALSE(BoardTool::Same(b, a));
    EXPECT_FALSE(BoardTool::Same(a, c));
    EXPECT_TRUE(BoardTool::Same(a, a));
}

TEST(BoardInfos, ShowStepAndJsonRoundTrip) {
    BoardInfo info;
    info.layout = 2;
    info.board = *ParseCompleteDeal(testdeals::kExample);
    info.actions = {-1, 0, 51, -1, 14};
    // -1 prints as a draw. Other ids print suit id / 13 and rank id % 13 + 1, so 51 is suit 3,
    // rank 13, and 14 is suit 1, rank 2.
    EXPECT_EQ(info.ShowStep(), "翻牌\n♣1\n♠13\n翻牌\n♦2\n");

    BoardInfos infos;
    infos.board2.push_back(info);
    infos.board0.push_back(Info(4));
    const std::string json = infos.ToJson();
    EXPECT_NE(json.find("\"board0\":[{\"layout\":0,\"board\":["), std::string::npos) << json.substr(0, 80);
    const auto back = BoardInfos::FromJson(json);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->board2.size(), 1u);
    EXPECT_EQ(back->board2[0].board, info.board);
    EXPECT_EQ(back->board2[0].actions, info.actions);
    EXPECT_EQ(back->board2[0].layout, 2);
    EXPECT_TRUE(back->board1.empty());

    testsupport::LogCapture log;
    for (const char* bad : {"", "{", "[]", "{\"board0\":[{\"layout\":0,\"board\":[1,2],\"actions\":[]}]}",
                            "{\"board1\":[{\"layout\":\"x\"}]}"}) {
        EXPECT_FALSE(BoardInfos::FromJson(bad).has_value()) << bad;
    }
    // Each of the five refused texts logs exactly one error.
    EXPECT_EQ(log.Errors().size(), 5u);
}

class BoardToolHosted : public ::testing::Test {
protected:
    // The clock moves before the routines step, so they see the new time. Six frames make 0.1 s,
    // the length of one pause.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            time.BeginFrame(1.0f / 60.0f);
            runner.Step();
        }
    }
    // Must stay above the runner, which is built from it: members are initialised in the order of
    // declaration.
    engine::Time time;
    engine::RoutineRunner runner{time};
};

TEST_F(BoardToolHosted, CreaterPausesATenthOfASecondBetweenBursts) {
    BoardCreater bc;
    engine::Object host;
    bc.Init(*ParseCompleteDeal(testdeals::kExample), 0, 1000, 50000000);
    int ends = 0;
    std::optional<BoardInfo> result;
    bc.Action(runner, host, 0, [&](std::optional<BoardInfo> info) {
        ++ends;
        result = std::move(info);
    });
    // The first burst runs inside Action itself, before any frame.
    EXPECT_EQ(bc.Search().moves(), 1000);
    Frames(5);  // 0.083 s: still waiting
    EXPECT_EQ(bc.Search().moves(), 1000);
    Frames(2);  // past 0.1 s: the next burst ran
    EXPECT_EQ(bc.Search().moves(), 2000);
    // Each round lasts about one pause; the limit of 4000 ends the loop if the callback never
    // comes.
    for (int i = 0; i < 4000 && ends == 0; ++i) Frames(6);
    EXPECT_EQ(ends, 1);
    ASSERT_TRUE(result.has_value());

    // The same search run through on a worker gives the same line and step count.
    DealSearch worker;
    // The burst size has to match as well. The step that ends a burst is counted and then taken
    // again, so another size would change moves() even for the same line.
    worker.Init(*ParseCompleteDeal(testdeals::kExample), 0, 1000, 50000000);
    ASSERT_EQ(worker.RunToEnd(), SearchResult::Won);
    EXPECT_EQ(worker.Result()->actions, result->actions);
    EXPECT_EQ(worker.moves(), bc.Search().moves());
}

TEST_F(BoardToolHosted, SolvesTheExampleAtCreationInBurstsAndLogsTheLine) {
    testsupport::LogCapture log;
    BoardTool tool(runner);
    tool.stepSpeed = 50;  // small bursts: the search must pause and resume
    tool.Awake();
    EXPECT_FALSE(tool.temp.has_value());
    // Bursts of 50 steps, 0.1 s apart: a few seconds of frames.
    for (int i = 0; i < 600 && !tool.temp; ++i) Frames(6);
    ASSERT_TRUE(tool.temp.has_value());
    EXPECT_EQ(*tool.temp, *ParseCompleteDeal(testdeals::kExample));
    ASSERT_FALSE(log.Infos().empty());
    // The suit sign takes three bytes in UTF-8, so with the 6 and the line feed the prefix is five
    // bytes long.
    EXPECT_EQ(log.Infos().back().substr(0, 5), "♠6\n");  // the line starts with the Six of spades

    // The D key solves the chosen entry again; an empty list logs an error instead.
    log.Clear();
    // The solved example went into temp and not into a list, so index 0 finds no entry.
    tool.KeyDown('d');
    EXPECT_TRUE(log.HasError("BoardTool index erro: 0"));
}

TEST_F(BoardToolHosted, BatchFillsEveryListWithWinnableDeals) {
    testsupport::LogCapture log;
    BoardTool tool(runner);
    tool.stepSpeed = 0;  // no pauses: the batch runs within the call
    tool.stepMax = 20000;
    tool.targetCount = 3;
    tool.layer = 1;
    tool.Awake();
    tool.Run();
    EXPECT_FALSE(tool.Running());
    for (int k = 0; k < 4; ++k) {
        // The chosen layer 1 does not narrow the batch: all four lists reach the target.
        ASSERT_EQ(tool.boardInfos.List(k)->size(), 3u) << "layout " << k;
        for (const BoardInfo& info : *tool.boardInfos.List(k)) EXPECT_EQ(info.layout, k);
    }
    EXPECT_EQ(tool.GetBoardInfo(5, 0), nullptr);
    // The layout comes first, then the index. Three entries end at index 2, so (0, 3) is past the
    // end and (1, 2) is the last entry.
    EXPECT_EQ(tool.GetBoardInfo(0, 3), nullptr);
    ASSERT_NE(tool.GetBoardInfo(1, 2), nullptr);
}

TEST_F(BoardToolHosted, DWhileABatchWaitsBetweenBurstsLeavesTheBatchRunning) {
    testsupport::LogCapture log;
    BoardTool tool(runner);
    tool.stepSpeed = 200;  // bursts with pauses between
    tool.targetCount = 2;
    tool.Awake();
    for (int i = 0; i < 2000 && !tool.temp; ++i) Frames(6);
    ASSERT_TRUE(tool.temp.has_value());
    // Lowered only after the start-up search has ended, so that the example is not held to this
    // budget.
    tool.stepMax = 20000;  // the batch gives up on hard deals quickly
    // One entry in the chosen list, so D has a deal to solve again.
    tool.boardInfos.List(0)->push_back(BoardInfo{0, *tool.temp, {}});
    tool.Run();
    ASSERT_TRUE(tool.Running());
    tool.KeyDown('D');
    EXPECT_TRUE(log.HasInfo("BoardTool: a batch is running; D is ignored until it has ended"));
    for (int i = 0; i < 20000 && tool.Running(); ++i) Frames(6);
    EXPECT_FALSE(tool.Running());
    // The entry added by hand does not make list 0 longer than the target.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(tool.boardInfos.List(k)->size(), 2u) << "layout " << k;
}

TEST_F(BoardToolHosted, SaveReportsWhetherTheFileWasWritten) {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    BoardTool tool(runner);
    tool.stepSpeed = 0;
    // Card 5 starts covered at position 9, so this line could not be played; saving and loading
    // keep it as given, without a replay.
    tool.boardInfos.List(2)->push_back(BoardInfo{2, *ParseCompleteDeal(testdeals::kExample), {-1, 5}});
    tool.dataPath = (dir.Path() / "infos.json").string();
    EXPECT_TRUE(tool.Save());
    std::ifstream in(tool.dataPath);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto back = BoardInfos::FromJson(written);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->board2.size(), 1u);
    EXPECT_EQ(back->board2[0].actions, (std::vector<int>{-1, 5}));
    EXPECT_TRUE(log.HasInfo("BoardInfos written to " + tool.dataPath));

    log.Clear();
    // The folder does not exist and Save does not create it, so the file cannot be opened.
    tool.dataPath = (dir.Path() / "missing" / "infos.json").string();
    EXPECT_FALSE(tool.Save());
    EXPECT_TRUE(log.HasError("BoardInfos could not be written to " + tool.dataPath));
    EXPECT_FALSE(log.HasInfo("BoardInfos written to " + tool.dataPath));
}

}  // namespace
}  // namespace tripeaks::Pelorin::Tool
