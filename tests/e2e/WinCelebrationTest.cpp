// The win moment in the running game: the celebration, then the "You won!" entrance,
// then the results. A tap or a layout change during the celebration skips to its end
// and the results follow at once; with the win-animation setting off the entrance
// comes straight after the win. A fresh player's first wins play the play order's
// first celebrations, and the order moves on in the frame of the win itself.

#include <gtest/gtest.h>

#include "GameRun.h"
#include "TempDir.h"
#include "celebration/WinAnimtionManage.h"
#include "engine/prefs/PrefStore.h"
#include "flow/GameWinState.h"
#include "ui/UIWinAni.h"

namespace tripeaks::test {
namespace {

// Frames until the celebration plays; false when it never does.
bool UntilCelebrating(GameRun& run) {
    for (int i = 0; i < 60 * 3; ++i) {
        if (WinAnimtionManage::Instance() && WinAnimtionManage::Instance()->Playing()) return true;
        run.Frames(1);
    }
    return false;
}

// Frames until the win panel shows; the number of frames it took.
int UntilResults(GameRun& run, int limit) {
    int frames = 0;
    while (frames < limit && run.Panels() != std::vector<std::string>{"win"}) {
        run.Frames(1);
        ++frames;
    }
    return frames;
}

TEST(WinCelebration, ATapOrALayoutChangeSkipsTheCelebrationAndTheResultsFollow) {
    struct Case {
        const char* name;
        const char* skip;
    };
    for (const Case& c : {Case{"tap", "tap-at 270 480\n"}, Case{"layout change", "resize 960x540\nwait 0.1\n"}}) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        GameRun run(dir.Path(), 7, true);
        ASSERT_EQ(run.Autoplay().rfind("won ", 0), 0u);
        ASSERT_TRUE(UntilCelebrating(run));
        run.Frames(20);
        ASSERT_TRUE(WinAnimtionManage::Instance()->Playing()) << "celebration " << WinAnimtionManage::Instance()->CurrentIndex();
        run.Script(c.skip);
        ASSERT_TRUE(run.failure.empty()) << run.failure;
        EXPECT_FALSE(WinAnimtionManage::Instance()->Playing());
        // 0.2 s to the end call, the entrance, then the panel.
        const int frames = UntilResults(run, 60 * 4);
        EXPECT_EQ(run.Panels(), std::vector<std::string>{"win"});
        EXPECT_LE(frames, static_cast<int>((0.2f + UIWinAni::Duration + 0.5f) * 60));
    }
}

TEST(WinCelebration, WithTheSettingOffTheEntranceComesStraightAfterTheWin) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 7, true);
    run.Data().SetSettingWinAnimation(false);
    ASSERT_EQ(run.Autoplay().rfind("won ", 0), 0u);
    const int frames = UntilResults(run, 60 * 6);
    EXPECT_EQ(run.Panels(), std::vector<std::string>{"win"});
    EXPECT_LE(frames, static_cast<int>((GameWinState::kCelebrationDelay + UIWinAni::Duration + 0.5f) * 60));
    EXPECT_EQ(WinAnimtionManage::Instance(), nullptr) << "no celebration was made";
}

TEST(WinCelebration, AFreshPlayersFirstTwoWinsPlayTheChaseThenTheShooterAndTheOrderMovesOnWithTheWin) {
    testsupport::TempDir dir;
    const int expected[] = {24, 26};
    for (int win = 0; win < 2; ++win) {
        SCOPED_TRACE("win " + std::to_string(win + 1));
        GameRun run(dir.Path(), 7, true);
        ASSERT_EQ(run.Autoplay().rfind("won ", 0), 0u);
        // The frame of the win has stored the next position already, before the
        // celebration starts 1.2 s later.
        EXPECT_EQ(run.Data().RealWinCount(), win + 1);
        EXPECT_EQ(run.app.GetEngine().Prefs().GetInt("CARDANIINDEX", -1), win + 1);
        EXPECT_FALSE(WinAnimtionManage::Instance() && WinAnimtionManage::Instance()->Playing());
        ASSERT_TRUE(UntilCelebrating(run));
        EXPECT_EQ(WinAnimtionManage::Instance()->CurrentIndex(), expected[win]);
        EXPECT_EQ(run.app.GetEngine().Prefs().GetInt("CARDANIINDEX", -1), win + 1) << "the celebration takes no second step";
        // The first run ends while its celebration plays; the restart deals a new game.
    }
}

TEST(WinCelebration, AQuitBetweenTheWinAndItsCelebrationNeitherReplaysNorSkipsOne) {
    testsupport::TempDir dir;
    {
        GameRun run(dir.Path(), 7, true);
        ASSERT_EQ(run.Autoplay().rfind("won ", 0), 0u);
        run.Frames(10);  // within the 1.2 s before the celebration
        EXPECT_EQ(run.app.GetEngine().Prefs().GetInt("CARDANIINDEX", -1), 1);
    }
    GameRun run(dir.Path(), 7, true);
    ASSERT_EQ(run.Autoplay().rfind("won ", 0), 0u);
    ASSERT_TRUE(UntilCelebrating(run));
    EXPECT_EQ(WinAnimtionManage::Instance()->CurrentIndex(), 26);
    EXPECT_EQ(run.app.GetEngine().Prefs().GetInt("CARDANIINDEX", -1), 2);
}

}  // namespace
}  // namespace tripeaks::test
