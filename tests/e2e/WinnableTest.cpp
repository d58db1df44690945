// Whether the game can still be won, through the whole scene: the watch's answers and
// their generations, the tag and its setting, the way back to the last winnable
// position through the ordinary undo (with its score rules) on every layout and in
// every game mode, and the honest statistics of lost random deals.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>

#include "GameRun.h"
#include "TempDir.h"
#include "data/HonestStatistics.h"
#include "deals/TablePosition.h"
#include "deals/tool/LostPositionSearch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/WinnableWatch.h"
#include "rules/ActionPlay.h"
#include "rules/ActionType.h"
#include "rules/HeapLayout.h"
#include "ui/UIHintNewGamePanel.h"
#include "ui/UIManager.h"
#include "ui/UIStatisticPanel.h"
#include "ui/UIWinnableTag.h"

namespace tripeaks::test {
namespace {

using State = WinnableWatch::State;
using Pelorin::Tool::DealVerdict;
using Pelorin::Tool::LostPositionSearch;

// Frames until the watch has answered the position on the table (the worker is a
// real thread, so real time passes between the frames).
void UntilAnswered(GameRun& run) {
    run.UntilInRealTime([&] { return run.Scene().Winnable().Current() != State::Thinking; });
    ASSERT_NE(run.Scene().Winnable().Current(), State::Thinking) << "no answer came";
}

// The line on the table as card ids, -1 a draw.
std::vector<int> Line(const Game& game) {
    std::vector<int> line;
    for (const auto& action : game.Actions())
        line.push_back(action->Type() == ActionType::Play
                           ? game.InitialBrand()[static_cast<std::size_t>(static_cast<const ActionPlay&>(*action).Index())]
                           : -1);
    return line;
}

TablePosition PositionOnTable(const Game& game, int layout) {
    const auto heap = HeapLayout::Create(layout);
    TablePosition p = TablePosition::Opening(game.InitialBrand(), layout);
    for (int move : Line(game)) EXPECT_TRUE(p.Apply(move, *heap));
    return p;
}

// One move as a careless player makes it: any playable card or a draw, at random.
bool RandomMove(GameRun& run, std::mt19937& random) {
    const Game& game = run.GetGame();
    std::vector<std::string> taps;
    for (const auto& hint : game.Hints().HintActions())
        taps.push_back("tap " + GameRun::CardPath(hint.card().GetId()) + "\nwait 0.7\n");
    if (game.SH().Count() > 0) taps.push_back("tap " + GameRun::CardPath(game.SH().Peek()->GetId()) + "\nwait 0.3\n");
    if (taps.empty()) return false;
    run.Script(taps[std::uniform_int_distribution<std::size_t>(0, taps.size() - 1)(random)]);
    return run.failure.empty();
}

// What starts the next game of a mode: a random deal, or the next daily game.
std::function<void()> NextGames(GameRun& run, bool daily) {
    return [&run, daily, day = 3200]() mutable {
        if (daily) {
            run.Data().SetDailyGameID(day);
            run.Controller().NewDailyGame(day++);
        } else {
            run.Controller().NewRandomGame();
        }
    };
}

// Plays random games until the watch finds the position lost with a winnable one back
// on the line; false when none came in `games` games.
bool PlayIntoALostPosition(GameRun& run, std::mt19937& random, int games, const std::function<void()>& newGame) {
    for (int g = 0; g < games; ++g) {
        newGame();
        run.UntilPlayable();
        for (int move = 0; move < 120 && run.GetGame().Playing(); ++move) {
            UntilAnswered(run);
            if (run.Scene().Winnable().CanRewind()) return true;
            if (!RandomMove(run, random)) break;
        }
        UntilAnswered(run);
        if (run.Scene().Winnable().CanRewind()) return true;
    }
    return false;
}

// What an undo of the last move of `line` costs by the scoring table: a draw 20, a
// play 120 + 50 x the plays before it in its run.
int UndoCost(const std::vector<int>& line) {
    if (line.back() == -1) return 20;
    int run = 0;
    for (std::size_t i = line.size() - 1; i-- > 0 && line[i] != -1;) ++run;
    return 120 + 50 * run;
}

// Plays random games to their end until one is stuck (no play left, the stock used up)
// on a position the watch found lost with a winnable one back on the line; false when
// none of `games` games got there.
bool PlayUntilStuckWithAWayBack(GameRun& run, std::mt19937& random, int games, const std::function<void()>& newGame) {
    for (int g = 0; g < games; ++g) {
        if (!run.Panels().empty()) run.Scene().UI().Close();
        newGame();
        run.UntilPlayable();
        // Drawing through the stock first loses a game in few moves; then the plays left.
        for (int move = 0; move < 200 && run.GetGame().Playing() && !run.GetGame().IsDead(); ++move) {
            const Game& game = run.GetGame();
            if (game.SH().Count() > 0) {
                run.Script("tap " + GameRun::CardPath(game.SH().Peek()->GetId()) + "\nwait 0.3\n");
                if (!run.failure.empty()) break;
            } else if (!RandomMove(run, random)) {
                break;
            }
        }
        if (!run.GetGame().IsDead()) continue;
        UntilAnswered(run);
        if (run.Scene().Winnable().CanRewind()) return true;
    }
    return false;
}

// Takes the way back by the tap `tapScript` makes, and checks frame by frame that each
// move taken back costs what an undo costs (and each ten seconds of the clock its
// 10 points), and that it ends on the target position, which is winnable.
void RewindAndCheck(GameRun& run, const std::string& tapScript) {
    Game& game = run.GetGame();
    WinnableWatch& watch = run.Scene().Winnable();
    const int layout = run.Data().GameDifficult();
    const int target = watch.RewindTarget();
    ASSERT_GE(target, 0);
    std::vector<int> line = Line(game);
    const int undone = static_cast<int>(line.size()) - target;
    int score = game.Scores();
    float time = game.TimesSet();
    int moves = game.Moves();
    const int undosBefore = game.UndoCount();
    run.Script(tapScript);
    ASSERT_EQ(run.failure, "");
    for (int frame = 0; frame < 3000 && (watch.Rewinding() || line.size() > static_cast<std::size_t>(target));
         ++frame) {
        run.Frames(1);
        const std::vector<int> now = Line(game);
        int expected = score;
        if (now.size() + 1 == line.size()) {
            expected -= UndoCost(line);
            ++moves;
        } else {
            ASSERT_EQ(now, line) << "the way back made a move that is not an undo";
        }
        const int tens = static_cast<int>(game.TimesSet() / 10) - static_cast<int>(time / 10);
        expected -= 10 * tens;
        ASSERT_EQ(game.Scores(), std::max(0, expected)) << "frame " << frame << ", " << now.size() << " moves";
        EXPECT_EQ(game.Moves(), moves);
        line = now;
        score = game.Scores();
        time = game.TimesSet();
    }
    EXPECT_FALSE(watch.Rewinding());
    ASSERT_EQ(static_cast<int>(line.size()), target);
    EXPECT_EQ(game.UndoCount() - undosBefore, undone);
    EXPECT_TRUE(run.Data().IsUndo());
    LostPositionSearch check;
    EXPECT_EQ(check.Decide(PositionOnTable(game, layout), WinnableWatch::kBudget), DealVerdict::Winnable);
    UntilAnswered(run);
    EXPECT_EQ(watch.Current(), State::Winnable);
    EXPECT_FALSE(run.Scene().WinnableTag().RewindOffered());
}

TEST(Winnable, AnAnswerToAnOlderPositionIsDropped) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 5);
    run.UntilPlayable();
    WinnableWatch& watch = run.Scene().Winnable();
    UntilAnswered(run);
    const State answered = watch.Current();
    const std::uint64_t generation = watch.Generation();
    EXPECT_FALSE(watch.Accept({generation - 1, DealVerdict::Lost, 0}));
    EXPECT_EQ(watch.Current(), answered);
    EXPECT_EQ(watch.RewindTarget(), -1);
    // A draw changes the position: a new generation, thinking until its own answer.
    run.Script("tap " + GameRun::CardPath(run.GetGame().SH().Peek()->GetId()) + "\n");
    ASSERT_EQ(run.failure, "");
    ASSERT_GT(watch.Generation(), generation);
    if (watch.Current() == State::Thinking) {
        EXPECT_FALSE(watch.Accept({generation, DealVerdict::Winnable, -1}));
        EXPECT_EQ(watch.Current(), State::Thinking);
    }
    UntilAnswered(run);
    const DealVerdict truth = [&] {
        LostPositionSearch check;
        return check.Decide(PositionOnTable(run.GetGame(), run.Data().GameDifficult()), WinnableWatch::kBudget);
    }();
    EXPECT_EQ(watch.Current(), truth == DealVerdict::Winnable ? State::Winnable : State::Lost);
}

TEST(Winnable, TheTagShowsOnlyWithItsSettingAndFollowsTheAnswer) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 5);
    run.UntilPlayable();
    UntilAnswered(run);
    EXPECT_FALSE(run.Data().SettingShowWinnable());
    EXPECT_FALSE(run.Scene().WinnableTag().Shown());
    run.Data().SetSettingShowWinnable(true);
    run.Frames(2);
    ASSERT_TRUE(run.Scene().WinnableTag().Shown());
    const State state = run.Scene().Winnable().Current();
    ASSERT_TRUE(state == State::Winnable || state == State::Lost);
    EXPECT_EQ(run.Scene().WinnableTag().Caption(), state == State::Winnable ? "Winnable" : "Not winnable any more");
    run.Data().SetSettingShowWinnable(false);
    run.Frames(2);
    EXPECT_FALSE(run.Scene().WinnableTag().Shown());
}

// The way back on each layout, from random deals and from daily games.
struct RewindCase {
    int layout;
    bool daily;
};
// The case as the test list shows it (by default its bytes, padding included, so the
// CTest name would change from build to build).
void PrintTo(const RewindCase& c, std::ostream* out) { *out << "layout " << c.layout << (c.daily ? " daily" : " random"); }

class WinnableRewind : public testing::TestWithParam<RewindCase> {};

TEST_P(WinnableRewind, LandsOnTheLastWinnablePositionThroughTheUndoRules) {
    const RewindCase c = GetParam();
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 11 + static_cast<unsigned>(c.layout));
    run.Data().SetNotFirstRound();  // no introduction of the layouts in turn
    run.Data().SetSettingDifficulty(1 << c.layout);
    run.Data().SetSettingShowWinnable(true);
    run.UntilPlayable();
    std::mt19937 random(static_cast<unsigned>(c.layout) * 7 + 1);
    const bool lost = PlayIntoALostPosition(run, random, 8, NextGames(run, c.daily));
    ASSERT_TRUE(lost) << "no lost position with a way back in 8 games";
    ASSERT_EQ(run.Data().GameDifficult(), c.layout);
    ASSERT_EQ(run.Data().Mode(), c.daily ? DataManager::GameMode::Daily : DataManager::GameMode::Random);
    ASSERT_TRUE(run.Scene().WinnableTag().RewindOffered());
    RewindAndCheck(run, "tap GameScene/Game/WinnableTag/Rewind\n");
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, WinnableRewind,
                         testing::Values(RewindCase{0, false}, RewindCase{1, false}, RewindCase{2, false},
                                         RewindCase{3, false}, RewindCase{1, true}),
                         [](const testing::TestParamInfo<RewindCase>& info) {
                             return std::string("Layout") + std::to_string(info.param.layout) +
                                    (info.param.daily ? "Daily" : "Random");
                         });

// A game played until it is stuck opens the stuck-game panel; its "Go back to the last
// winnable position" (also with the tag switched off) closes the panel, takes the moves
// back through the undo rules to the latest winnable position, and play goes on.
class WinnableStuckPanel : public testing::TestWithParam<bool> {};

TEST_P(WinnableStuckPanel, ItsWayBackLandsOnTheLastWinnablePositionAndPlayGoesOn) {
    const bool daily = GetParam();
    testsupport::TempDir dir;
    GameRun run(dir.Path(), daily ? 23 : 21);
    run.Data().SetNotFirstRound();
    run.UntilPlayable();
    std::mt19937 random(daily ? 5 : 3);
    ASSERT_TRUE(PlayUntilStuckWithAWayBack(run, random, 10, NextGames(run, daily)))
        << "no stuck game with a way back in 10 games";
    ASSERT_EQ(run.Data().Mode(), daily ? DataManager::GameMode::Daily : DataManager::GameMode::Random);
    EXPECT_FALSE(run.Scene().WinnableTag().Shown());
    run.UntilPanels({"hintnewgame"}, 60 * 5);
    run.Script("wait 0.5\n");  // the panel's entrance
    auto* panel = run.Scene().UI().GetPanel<UIHintNewGamePanel>(UIPanelType::hintnewgame);
    ASSERT_TRUE(panel && panel->rewindButton);
    ASSERT_TRUE(panel->rewindButton->ActiveInHierarchy()) << "the panel does not offer the way back";
    RewindAndCheck(run, "tap RewindGame\n");
    run.Frames(30);
    EXPECT_TRUE(run.Panels().empty());
    // Play goes on from the position reached: the next move is taken.
    Game& game = run.GetGame();
    ASSERT_TRUE(game.Playing());
    ASSERT_FALSE(game.IsDead());
    const std::size_t moves = Line(game).size();
    ASSERT_TRUE(RandomMove(run, random));
    EXPECT_EQ(Line(game).size(), moves + 1);
    EXPECT_TRUE(run.Panels().empty());
}

INSTANTIATE_TEST_SUITE_P(BothModes, WinnableStuckPanel, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Daily" : "Random");
                         });

// A lost random game keeps its deal with the loss, in the same frame; the deal is
// decided in the background (also after a restart) and counted once.
TEST(Winnable, ALostRandomDealIsDecidedAndCountedOnce) {
    testsupport::TempDir dir;
    Deal lostDeal{};
    int layout = 0;
    {
        GameRun run(dir.Path(), 9);
        run.UntilPlayable();
        run.Controller().NewRandomGame();
        run.UntilPlayable();
        ASSERT_EQ(run.Data().Mode(), DataManager::GameMode::Random);
        lostDeal = run.GetGame().InitialBrand();
        layout = run.Data().GameDifficult();
        run.Script("tap " + GameRun::CardPath(run.GetGame().SH().Peek()->GetId()) + "\nwait 0.3\n");
        const int lostBefore = run.Data().statistics[static_cast<std::size_t>(layout)].GameLost();
        // Abandoning it for another random deal: the loss and the kept deal together.
        run.Controller().NewRandomGame();
        EXPECT_EQ(run.Data().statistics[static_cast<std::size_t>(layout)].GameLost(), lostBefore + 1);
        EXPECT_TRUE(run.Data().HasKey(HonestStatistics::LOST_PENDING));
        // Quit before any frame could decide it.
        run.Close();
    }
    LostPositionSearch check;
    const DealVerdict truth = check.Decide(lostDeal, layout, WinnableWatch::kBudget);
    ASSERT_NE(truth, DealVerdict::Undecided);
    GameRun run(dir.Path(), 9);
    ASSERT_TRUE(run.UntilInRealTime([&] { return !run.Data().HasKey(HonestStatistics::LOST_PENDING); }));
    const HonestStatistics& honest = run.Data().honest;
    EXPECT_EQ(honest.LostWinnable(), truth == DealVerdict::Winnable ? 1 : 0);
    EXPECT_EQ(honest.LostUnwinnable(), truth == DealVerdict::Lost ? 1 : 0);
    EXPECT_EQ(honest.RandomWon(), 0);
    run.Frames(30);
    EXPECT_EQ(honest.LostWinnable() + honest.LostUnwinnable(), 1);

    // The statistics show it beside the plain win rate.
    run.UntilPlayable();
    run.Scene().UI().Open(UIPanelType::statistics);
    run.Frames(20);
    auto* panel = run.Scene().UI().GetPanel<UIStatisticPanel>(UIPanelType::statistics);
    ASSERT_TRUE(panel && panel->Ready() && panel->winnableLabel);
    EXPECT_EQ(panel->winnableLabel->GetText(),
              "Won 0 of " + std::to_string(honest.LostWinnable()) + " winnable random deals");
    EXPECT_EQ(panel->winnableValue->GetText(), "0.00%");
}

}  // namespace
}  // namespace tripeaks::test
