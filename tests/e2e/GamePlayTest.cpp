// Whole games through the real input path: taps on card and stock nodes, keys, the
// back key, window events, restarts on the same data folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "GameRun.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "rules/ActionType.h"

namespace tripeaks::test {
namespace {

// The score a move list earns by the scoring table: each play 100 + 50 x the plays
// before it in its run, draws nothing.
int PlayPoints(const Game& game) {
    int points = 0, run = 0;
    for (const auto& action : game.Actions()) {
        if (action->Type() == ActionType::Play) {
            points += 100 + 50 * run;
            ++run;
        } else {
            run = 0;
        }
    }
    return points;
}

// The win bonus by the scoring table: 500000 / whole seconds played (none after 0 s),
// and 50 per card left in the stock plus 50 when any is left.
int WinBonus(int seconds, int stockLeft) {
    return (seconds > 0 ? 500000 / seconds : 0) + (stockLeft > 0 ? 50 * stockLeft + 50 : 0);
}

TEST(GamePlay, AutoplayWinsALibraryDealAndCountsTheWin) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 7, true);
    // Celebrations off: the waste pile is laid straight and the results follow at once.
    run.Data().SetSettingWinAnimation(false);
    const std::string line = run.Autoplay();
    ASSERT_EQ(line.rfind("won ", 0), 0u) << line;
    const Game& game = run.GetGame();
    const nlohmann::json state = run.State();
    EXPECT_EQ(state["state"], static_cast<int>(GameState::GameWin));
    EXPECT_TRUE(state["tableau"].is_array());
    for (const auto& entry : state["tableau"]) EXPECT_TRUE(entry["waste"].get<bool>());
    const int t = game.Times();
    const int expected = PlayPoints(game) - 10 * (t / 10) + WinBonus(t, game.SH().Count());
    EXPECT_EQ(game.Scores(), expected);
    EXPECT_EQ(line, "won score=" + std::to_string(expected) + " moves=" + std::to_string(game.Moves()) +
                        " time=" + std::to_string(t));
    EXPECT_EQ(game.Moves(), static_cast<int>(game.Actions().size()));
    const auto& stats = run.Data().statistics[static_cast<std::size_t>(run.Data().GameDifficult())];
    EXPECT_EQ(stats.GameWon(), 1);
    EXPECT_EQ(stats.HightestScore(), expected);
    EXPECT_EQ(stats.GameFWM(), game.Moves());
    EXPECT_EQ(run.Data().RealWinCount(), 1);
    // The results come 1.2 s after the last play (after the panel manager's own win
    // animation, when there is one).
    run.Frames(60);
    EXPECT_TRUE(run.Panels().empty());
    run.UntilPanels({"win"});
}

TEST(GamePlay, SecondRunDealsANewGameAndWinsOnceMore) {
    testsupport::TempDir dir;
    std::string firstDeal;
    {
        GameRun run(dir.Path(), 7, true);
        ASSERT_EQ(run.Autoplay().rfind("won ", 0), 0u);
        firstDeal = run.GetGame().GetInitialBrandStr();
    }
    GameRun again(dir.Path(), 7, true);
    // The second start is the beginner's first game: the guide is closed on the way.
    ASSERT_EQ(again.Autoplay().rfind("won ", 0), 0u);
    EXPECT_NE(again.GetGame().GetInitialBrandStr(), firstDeal);
    int won = 0;
    for (const auto& layout : again.Data().statistics) won += layout.GameWon();
    EXPECT_EQ(won, 2);
}

TEST(GamePlay, ARefusedPlayWigglesAndChangesNothing) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 11);
    run.UntilPlayable();
    const Game& game = run.GetGame();
    const Card* top = game.CH().Peek();
    const Card* refused = nullptr;
    for (const Card* card : game.GH().CanMove())
        if (!card->IsContinuous(*top)) refused = card;
    ASSERT_NE(refused, nullptr);
    const nlohmann::json before = run.State();
    run.Script("tap " + GameRun::CardPath(refused->GetId()));
    EXPECT_TRUE(refused->Rotating());
    const nlohmann::json after = run.State();
    for (const char* key : {"score", "moves", "tableau", "stock", "waste", "state"}) EXPECT_EQ(after[key], before[key]) << key;
    EXPECT_EQ(after["state"], static_cast<int>(GameState::Player));
}

TEST(GamePlay, ADrawAndItsUndoCostTwenty) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 5);
    // Keys do nothing while the cards are being dealt.
    run.Script("frames 20\nkey space\nkey u");
    EXPECT_EQ(run.GetGame().Moves(), 0);
    run.UntilPlayable();
    Game& game = run.GetGame();
    for (int i = 0; i < 60 && game.Scores() == 0; ++i) run.Script(GreedyTap(game));
    ASSERT_GT(game.Scores(), 0);
    const nlohmann::json before = run.State();
    const int topStock = game.SH().Peek()->GetId();
    run.Script("tap " + GameRun::CardPath(topStock) + "\nwait 0.3");
    EXPECT_EQ(game.Moves(), before["moves"].get<int>() + 1);
    EXPECT_EQ(game.CH().Peek()->GetId(), topStock);
    run.Script("key ctrl+z\nwait 0.5");
    const nlohmann::json after = run.State();
    EXPECT_EQ(after["score"], before["score"].get<int>() - 20);
    EXPECT_EQ(after["moves"], before["moves"].get<int>() + 2);
    EXPECT_EQ(after["stock"], before["stock"]);
    EXPECT_EQ(after["waste"], before["waste"]);
    EXPECT_EQ(after["state"], static_cast<int>(GameState::Player));
    EXPECT_TRUE(run.Data().IsUndo());
    // F1 shows the rules; while they cover the table the keys do nothing, and the
    // back key closes them.
    run.Script("key f1\nkey space\nkey u");
    EXPECT_EQ(run.Panels(), std::vector<std::string>{"noviceguide"});
    EXPECT_EQ(game.Moves(), after["moves"].get<int>());
    run.Script("back\nframes 2");
    EXPECT_TRUE(run.Panels().empty());
}

TEST(GamePlay, UndoOfTheThirdPlayOfARunCostsTwoHundredTwenty) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 7);
    run.UntilPlayable();
    Game& game = run.GetGame();
    for (int i = 0; i < 80 && game.Combo() < 3 && !game.GH().CanMove().empty(); ++i) run.Script(GreedyTap(game));
    ASSERT_EQ(game.Combo(), 3);
    const int score = game.Scores();
    const int moves = game.Moves();
    run.Script("key u\nwait 0.5");
    EXPECT_EQ(game.Scores(), score - 220);
    EXPECT_EQ(game.Moves(), moves + 1);
    EXPECT_EQ(game.Combo(), 2);
    EXPECT_EQ(run.State()["state"], static_cast<int>(GameState::Player));
}

TEST(GamePlay, ASavedGameComesBackAtTheSamePositionScoreAndTime) {
    testsupport::TempDir dir;
    nlohmann::json saved;
    {
        GameRun run(dir.Path(), 9);
        run.UntilPlayable();
        for (int i = 0; i < 6; ++i) run.Script(GreedyTap(run.GetGame()));
        run.Script("wait 11");  // past a ten-second deduction
        saved = run.State();
        ASSERT_GE(saved["moves"].get<int>(), 6);
    }
    GameRun restarted(dir.Path(), 9);
    restarted.UntilPlayable(600, false);  // the restored clock runs on from here
    const nlohmann::json state = restarted.State();
    for (const char* key : {"tableau", "stock", "waste", "score", "moves", "seconds", "deal", "gameLayout", "mode"})
        EXPECT_EQ(state[key], saved[key]) << key;
    EXPECT_EQ(state["undoDisabled"], false) << "the undo button is lit for the restored moves";
}

TEST(GamePlay, ARestoredGameWithoutMovesKeepsUndoDisabled) {
    testsupport::TempDir dir;
    {
        GameRun run(dir.Path(), 9);
        run.UntilPlayable();
    }
    GameRun restarted(dir.Path(), 9);
    restarted.UntilPlayable();
    EXPECT_EQ(restarted.State()["moves"], 0);
    // The bottom bar's own undo button shows itself disabled, and the key is refused.
    ASSERT_TRUE(restarted.State().contains("undoDisabled")) << "the bottom bar is built";
    EXPECT_EQ(restarted.State()["undoDisabled"], true);
    const int score = restarted.GetGame().Scores();
    restarted.Script("key u\nwait 0.5");
    EXPECT_EQ(restarted.GetGame().Moves(), 0);
    EXPECT_EQ(restarted.GetGame().Scores(), score);
    // Ctrl+Q ends the run the way closing the window does.
    restarted.Script("key ctrl+q");
    EXPECT_TRUE(restarted.app.GetEngine().QuitRequested());
}

TEST(GamePlay, TurningTheScreenDuringTheDealStartsPlayWithEveryCardInPlace) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    // Start-up deals the first game; turn the screen part-way through it.
    ASSERT_TRUE(run.Until([&run] { return run.Controller().CurrentStateId() == static_cast<int>(GameState::InitSendCardState); },
                          600));
    run.Frames(20);
    ASSERT_EQ(run.Controller().CurrentStateId(), static_cast<int>(GameState::InitSendCardState));
    run.Script("resize 960x540\nframes 1");
    EXPECT_EQ(run.Controller().CurrentStateId(), static_cast<int>(GameState::Player));
    EXPECT_EQ(run.State()["layout"], 2);
    const Game& game = run.GetGame();
    for (int i = 0; i < game.GH().Count(); ++i) {
        const engine::Vec3 at = game.GH()[i]->GetNode().LocalPosition();
        const engine::Vec3 place = game.GH().Pos(i);
        EXPECT_NEAR(at.x, place.x, 0.5f) << i;
        EXPECT_NEAR(at.y, place.y, 0.5f) << i;
    }
}

TEST(GamePlay, TheBackKeyDoesNothingDuringStartUpAndAsksToQuitAfterIt) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    run.Script("back");
    ASSERT_EQ(run.Controller().CurrentStateId(), static_cast<int>(GameState::Init));
    run.UntilPlayable();
    EXPECT_TRUE(run.Panels().empty());
    EXPECT_FALSE(run.app.GetEngine().QuitRequested());
    // The quit question: the confirm panel, and the game goes on behind it.
    run.Script("back");
    EXPECT_EQ(run.Panels(), std::vector<std::string>{"confirm"});
    EXPECT_FALSE(run.app.GetEngine().QuitRequested());
}

TEST(GamePlay, PausingDuringStartUpSavesNothingAndLaterSavesAndReminds) {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    GameRun run(dir.Path(), 3);
    run.Script("window minimise");
    EXPECT_FALSE(log.HasInfo("Paused: the game is saved"));
    EXPECT_FALSE(run.Data().HasKey("HAVE_DATA"));
    run.Script("window restore");
    run.UntilPlayable();
    run.Script(GreedyTap(run.GetGame()));
    run.Script("window focus-lost");
    EXPECT_TRUE(log.HasInfo("Paused: the game is saved"));
    EXPECT_TRUE(run.Data().HaveData());
    EXPECT_EQ(run.Data().GameCurrentMove(), run.GetGame().Moves());
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "reminder.json"));
    // The clock stands still while the window is in the background.
    const float time = run.GetGame().TimesSet();
    run.Frames(30);
    EXPECT_FLOAT_EQ(run.GetGame().TimesSet(), time);
    run.Script("window focus-gained");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "reminder.json"));
}

}  // namespace
}  // namespace tripeaks::test
