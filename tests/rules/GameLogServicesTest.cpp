// A game core in a scene that gives it nothing but a node: the log-only stand-ins and
// its own player data keep every start, hint and undo working.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "EngineFixture.h"
#include "LogCapture.h"
#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "presentation/AdaptiveController.h"
#include "rules/Card.h"
#include "rules/Game.h"
#include "rules/ActionStandby.h"
#include "rules/GameLogServices.h"

namespace tripeaks {
namespace {

// The fixture supplies the engine and its root node, and a test adds any other component it needs,
// so a bare scene stays bare.
class GameLogServicesTest : public testsupport::EngineFixture {};

TEST_F(GameLogServicesTest, ABareGameCorePlaysOnStandIns) {
    // The capture must exist before the component is added, because the missing player data is
    // reported as early as that.
    testsupport::LogCapture log;
    // An empty GameContext hands over no services at all, which leaves the core to provide its
    // own.
    Game* game = Root().AddChild("Game")->AddComponent<Game>(GameContext{});
    EXPECT_TRUE(log.HasError("The game core has no player data: it keeps its own"));
    EXPECT_EQ(Game::Instance(), game);
    game->Init();
    EXPECT_TRUE(log.HasInfo("No deal library in the scene: deals are shuffled"));

    game->NewWinGame();
    std::array<int, 52> ids = game->InitialBrand();
    // Sorting takes the order out of the comparison: a permutation of 0 to 51 becomes equal to the
    // counted deck, while a repeated or missing id leaves a mismatch.
    std::sort(ids.begin(), ids.end());
    std::array<int, 52> deck{};
    std::iota(deck.begin(), deck.end(), 0);
    EXPECT_EQ(ids, deck) << "a stand-in deal is a whole deck";
    EXPECT_EQ(game->CH().Count(), 1);

    game->SetPlaying(true);
    game->SetCanPlay(true);
    game->UpdateHints();
    game->Hint();
    Seconds(3.0f);
    game->SetScores(40);
    EXPECT_TRUE(log.HasInfo("Score: 40"));
    // Undo passes a request on only when a move is recorded and the player may act, so a stock
    // draw is put straight into the record without moving a card.
    game->AddAction(std::make_unique<ActionStandby>(game->Piles()));
    game->Undo();
    EXPECT_TRUE(log.HasInfo("Undo asked of the scene controller"));
    EXPECT_EQ(game->UndoCount(), 1);
}

TEST(GameLogStandInTest, TheCanvasIsTheScreenInLayerUnitsAndTheClockLogsEachSecondOnce) {
    GameLogPanels reference;
    EXPECT_FLOAT_EQ(reference.Width(), 1080.0f);
    EXPECT_FLOAT_EQ(reference.Height(), 1920.0f);

    testsupport::LogCapture log;
    GameLogHud hud;
    hud.SetTimeText(3, false);
    // The repeated second must be swallowed: the calls 3, 3, 4 leave one line for 3 and one for 4.
    hud.SetTimeText(3, false);
    hud.SetTimeText(4, false);
    EXPECT_EQ(std::count(log.Infos().begin(), log.Infos().end(), "Time: 3"), 1);
    EXPECT_TRUE(log.HasInfo("Time: 4"));

    GameLogDeals a(5), b(5);
    EXPECT_EQ(a.GetRandomBoard(), b.GetRandomBoard()) << "a seed gives its own sequence";
}

TEST_F(GameLogServicesTest, TheCanvasFollowsTheAdaptiveLayout) {
    AdaptiveController* adaptive = Root().AddChild("Adaptive")->AddComponent<AdaptiveController>();
    adaptive->SetScreenSize(2400, 1080);
    adaptive->CurrentLayout(2);
    GameLogPanels panels(adaptive);
    // Pixels become layer units through division by the layout's scale, so at a scale of 0.5 a
    // 1080-pixel screen would be 2160 units high.
    EXPECT_FLOAT_EQ(panels.Height(), 1080.0f / adaptive->CurrentScale());
    EXPECT_FLOAT_EQ(panels.Width(), 2400.0f / adaptive->CurrentScale());
}

}  // namespace
}  // namespace tripeaks
