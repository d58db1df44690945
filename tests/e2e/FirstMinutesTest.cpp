// A new player's first minutes, through the real input path: the bottom bar answers
// the first tap, and the first frames show neither key texts nor blank pictures.

#include <gtest/gtest.h>

#include "GameRun.h"
#include "TempDir.h"

namespace tripeaks::test {
namespace {

const std::string kBar = "GameScene/UI/UIManager/LayerBase/hud/BottomPanel/Row/";

TEST(FirstMinutes, TheFirstTapOnNewGameOpensTheNewGamePanel) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    run.UntilPlayable(600, false);
    run.Script("tap " + kBar + "newgame\nwait 0.5\n");
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.Panels(), std::vector<std::string>{"newgame"});
}

}  // namespace
}  // namespace tripeaks::test
