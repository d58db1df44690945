// The win moment in the running game: the celebration, then the "You won!" entrance,
// then the results. A tap or a layout change during the celebration skips to its end
// and the results follow at once; with the win-animation setting off the entrance
// comes straight after the win.

#include <gtest/gtest.h>

#include "GameRun.h"
#include "TempDir.h"
#include "celebration/WinAnimtionManage.h"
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

}  // namespace
}  // namespace tripeaks::test
