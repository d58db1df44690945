// What a kill at any moment would leave: after each action, the store file as it is
// committed so far (read by a second connection while the game still runs, which is
// exactly what a restart after a SIGKILL would read) holds the whole action or none of it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "GameRun.h"
#include "TempDir.h"
#include "daily/DailyData.h"
#include "engine/prefs/PrefStore.h"

namespace tripeaks::test {
namespace {

// The store as a restart would find it now.
std::unique_ptr<engine::PrefStore> Committed(const std::filesystem::path& dir) {
    return std::make_unique<engine::PrefStore>(dir / "prefs.db");
}

TEST(Progress, EveryMoveIsSavedWholeInTheFrameItIsMade) {
    testsupport::TempDir dir;
    GameRun run(dir.Path());
    run.UntilPlayable();
    const std::string deal = Committed(dir.Path())->GetString("INITIAL_BRAND");
    for (int move = 0; move < 12; ++move) {
        run.Script(GreedyTap(run.GetGame()));
        ASSERT_EQ(run.failure, "");
        const Game& game = run.GetGame();
        ASSERT_EQ(game.Moves(), move + 1);
        auto store = Committed(dir.Path());
        EXPECT_EQ(store->GetInt("HAVE_DATA", 0), 1);
        EXPECT_EQ(store->GetInt("CURRENT_MOVES", -1), game.Moves());
        EXPECT_EQ(store->GetString("UNDO_INFO"), game.GetUndoInfoStr());
        EXPECT_EQ(store->GetString("INITIAL_BRAND"), deal);
    }
    // An undo is saved as it is made too: the record without its last move.
    const std::string before = run.GetGame().GetUndoInfoStr();
    run.Script("key ctrl+z\nwait 0.7\n");
    ASSERT_EQ(run.failure, "");
    auto store = Committed(dir.Path());
    EXPECT_EQ(store->GetInt("CURRENT_MOVES", -1), 13);
    EXPECT_EQ(store->GetString("UNDO_INFO"), run.GetGame().GetUndoInfoStr());
    EXPECT_NE(store->GetString("UNDO_INFO"), before);
    EXPECT_EQ(store->GetInt("IS_UNDO", 0), 1);
}

TEST(Progress, ANewDealReplacesTheSavedGameInOneFrame) {
    testsupport::TempDir dir;
    GameRun run(dir.Path());
    run.UntilPlayable();
    for (int move = 0; move < 3; ++move) run.Script(GreedyTap(run.GetGame()));
    // A pause saves the game with its three moves, as before any new deal.
    run.Controller().OnApplicationPause(true);
    run.Controller().OnApplicationPause(false);
    ASSERT_EQ(Committed(dir.Path())->GetInt("CURRENT_MOVES", 0), 3);
    run.Controller().NewWinGame();
    run.Frames(1);
    auto store = Committed(dir.Path());
    EXPECT_EQ(store->GetString("INITIAL_BRAND"), [&] {
        std::string lines;
        for (int id : run.GetGame().InitialBrand()) lines += (lines.empty() ? "" : "\n") + std::to_string(id);
        return lines;
    }());
    // Either no saved game or the new one at its deal: never the old moves on the new deal.
    if (store->GetInt("HAVE_DATA", 0) == 1) {
        EXPECT_EQ(store->GetInt("CURRENT_MOVES", -1), 0);
        EXPECT_EQ(store->GetString("UNDO_INFO", "x"), "");
    }
}

TEST(Progress, ADailyWinStoresTheCrownAndClosesTheSavedGameInTheFrameOfTheWin) {
    testsupport::TempDir dir;
    const unsigned seed = 2;  // deals a daily game the autoplayer's hints can win
    const std::string ui = "GameScene/UI/UIManager/";
    const std::string daily = ui + "LayerDaily/DailyChalleng";
    int today = 0;
    {
        GameRun run(dir.Path(), seed);
        run.UntilPlayable();
        today = DailyData::GetID(DailyData::LocalDate(run.app.GetEngine().GetTime().Now()));
        run.Script("wait 6\ntap-at 270 750\nwait 0.5\ntap " + ui + "LayerBase/hud/BottomPanel/Row/newgame\nwait 1\n"
                   "tap " + ui + "LayerPanel/newgame/Window/Scroll/Content/DayGame\nwait 1\n"
                   "tap " + daily + "/Guide/Card/CloseButton\nwait 0.5\ntap " + daily + "/Content/PlayButton\nwait 4\n");
        ASSERT_EQ(run.failure, "");
        ASSERT_EQ(run.Data().Mode(), DataManager::GameMode::Daily);
    }
    GameRun run(dir.Path(), seed, true);
    const std::string result = run.Autoplay();
    ASSERT_EQ(result.rfind("won", 0), 0u) << result;
    // No pause, no quit: what a kill right after the win would keep.
    auto store = Committed(dir.Path());
    const std::optional<std::map<int, DailyData::Record>> crowns = DailyData::FromText(store->GetString("DAILY_DIC"));
    ASSERT_TRUE(crowns);
    ASSERT_EQ(crowns->count(today), 1u);
    EXPECT_TRUE(crowns->at(today).isSameDay);
    EXPECT_EQ(store->GetInt("DAILY_FIRST_CHALLENGE", 0), today);
    EXPECT_EQ(store->GetInt("REAL_WIN_COUNT", 0), 1);
    const std::string won = "GAMES_WON" + std::to_string(run.Data().GameDifficult());
    EXPECT_EQ(store->GetInt(won, 0), 1);
    // The won game is no longer saved, so a restart cannot offer its last move again.
    EXPECT_EQ(store->GetInt("HAVE_DATA", 1), 0);
}

}  // namespace
}  // namespace tripeaks::test
