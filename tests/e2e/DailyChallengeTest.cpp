// The daily challenge end to end, as a player goes through it: the new-game panel's
// daily button opens the calendar, its play button deals today's game, the game is
// played to the win (by the autoplayer, after a restart that resumes it), and closing
// the win panel leads back to the calendar, where today's cell wears a gold crown; the
// store keeps the won day in "DAILY_DIC".

#include <gtest/gtest.h>

#include <cstdlib>

#include "GameRun.h"
#include "TempDir.h"
#include "daily/DailyData.h"
#include "daily/UIDailyPanel.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ViewGroup.h"

namespace tripeaks::test {
namespace {

const std::string kUi = "GameScene/UI/UIManager/";
const std::string kDaily = kUi + "LayerDaily/DailyChalleng";

UIDailyPanel* Calendar(GameRun& run) {
    engine::Node* node = run.app.GetEngine().GetScene().Root().Find(kDaily);
    return node ? node->GetComponent<UIDailyPanel>() : nullptr;
}

TEST(DailyChallenge, TodaysGameWonFromTheCalendarCrownsTodayGold) {
    testsupport::TempDir dir;
    // The run's seed deals a daily game the autoplayer's hints can win.
    const unsigned seed = 2;
    const int today = kRunDailyId;
    {
        GameRun run(dir.Path(), seed);
        run.UntilPlayable();
        // The bottom bar hides itself after 5 s of play: a tap on the empty table brings it
        // back, then its new-game button opens the panel with the daily button.
        run.Script("wait 6\ntap-at 270 750\nwait 0.5\ntap " + kUi + "LayerBase/hud/BottomPanel/Row/newgame\nwait 1\n"
                   "tap " + kUi + "LayerPanel/newgame/Window/Scroll/Content/DayGame\nwait 1\n");
        ASSERT_EQ(run.failure, "");
        UIDailyPanel* calendar = Calendar(run);
        ASSERT_TRUE(calendar);
        EXPECT_TRUE(calendar->IsShow());
        // The first showing opens the help; its close button leaves the calendar.
        run.Script("tap " + kDaily + "/Guide/Card/CloseButton\nwait 0.5\ntap " + kDaily + "/Content/PlayButton\nwait 4\n");
        ASSERT_EQ(run.failure, "");
        EXPECT_FALSE(calendar->IsShow());
        EXPECT_EQ(run.Data().Mode(), DataManager::GameMode::Daily);
        EXPECT_EQ(run.Data().DailyGameID(), today);
        EXPECT_EQ(run.State()["mode"], 2);
        run.Close();  // the daily game is saved as it stands
    }
    {
        GameRun run(dir.Path(), seed, true);
        const std::string result = run.Autoplay();
        ASSERT_EQ(result.rfind("won", 0), 0u) << result;
        ASSERT_TRUE(DailyData::Instance);
        EXPECT_TRUE(DailyData::Instance->ContainsSameDay(today));
        // Closing the results of a daily game returns to the calendar.
        run.UntilPanels({"win"});
        ASSERT_EQ(run.Panels(), std::vector<std::string>{"win"});
        run.Script("wait 1\ntap " + kUi + "LayerPanel/win/Window/CollectButton\nwait 2\n");
        ASSERT_EQ(run.failure, "");
        UIDailyPanel* calendar = Calendar(run);
        ASSERT_TRUE(calendar);
        EXPECT_TRUE(calendar->IsShow());
        UIDayItem& cell = *calendar->dayItems[kRunDateCell];
        EXPECT_EQ(cell.Day(), kRunDate.day);
        EXPECT_TRUE(cell.Complete());
        ASSERT_TRUE(cell.im_complete->GetSprite());
        EXPECT_EQ(cell.im_complete->GetSprite()->Name(), "crown_gold");
        EXPECT_TRUE(cell.Chosen());
        if (const char* shots = std::getenv("TRIPEAKS_DAILY_SHOTS")) {
            run.Script("resize 1080x1920\nwait 0.5\nscreenshot " + std::string(shots) + "/daily_won_today.png\n");
            EXPECT_EQ(run.failure, "");
        }
        run.Close();
    }
    GameRun again(dir.Path(), seed);
    const std::string stored = again.Data().DailyDicStr();
    EXPECT_EQ(stored, "{\"key\":3212,\"value\":\"{\\\"id\\\":3212,\\\"isSameDay\\\":true}\"}\n");
}

}  // namespace
}  // namespace tripeaks::test
