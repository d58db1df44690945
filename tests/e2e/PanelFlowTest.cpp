// The panels in the running game: collecting the win reward leads to the new-game
// panel, the new-game button is ignored while cards are dealt, the clock's format, the
// bar hiding itself during play, and the new-game warning shown once.

#include <gtest/gtest.h>

#include "GameRun.h"
#include "TempDir.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewGroup.h"
#include "flow/GameState.h"
#include "rules/HintAction.h"
#include "ui/UIBottomPanel.h"
#include "ui/UIManager.h"
#include "ui/UITopPanel.h"

namespace tripeaks::test {
namespace {

// A tap a player would make: the first hinted card, or the stock.
std::string OneMove(const Game& game) {
    const auto& hints = game.Hints().HintActions();
    if (!hints.empty()) return "tap " + GameRun::CardPath(hints.front().card().GetId()) + "\nwait 0.7\n";
    return "tap " + GameRun::CardPath(game.SH().Peek()->GetId()) + "\nwait 0.5\n";
}

TEST(PanelFlow, CollectingTheWinRewardAddsTenCoinsAndOpensTheNewGamePanel) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 7, true);
    ASSERT_EQ(run.Autoplay().rfind("won ", 0), 0u);
    // The results follow the win: the celebration (6.5 s at the longest), the
    // entrance, then the win panel.
    run.UntilPanels({"win"}, 60 * 12);
    ASSERT_EQ(run.Panels(), std::vector<std::string>{"win"});
    const int before = run.State()["coins"].get<int>();
    run.Script("wait 1\ntap CollectButton\nwait 0.2\ntap CollectButton\nwait 2\n");
    EXPECT_EQ(run.State()["coins"].get<int>(), before + 10);
    // The first real win also invites to the statistics, over the new-game panel.
    EXPECT_EQ(run.Panels(), (std::vector<std::string>{"newgame", "statisticstip"}));
    run.Script("back\nwait 0.5\n");
    EXPECT_EQ(run.Panels(), std::vector<std::string>{"newgame"});
    // A winnable deal from the panel begins the next game.
    run.Script("tap WinGame\nwait 0.5\n");
    EXPECT_TRUE(run.Panels().empty());
    EXPECT_NE(run.Controller().CurrentStateId(), static_cast<int>(GameState::GameWin));
}

TEST(PanelFlow, TheNewGameButtonIsIgnoredWhileTheCardsAreDealt) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    ASSERT_TRUE(run.Until([&run] { return run.GetGame().Playing(); }, 600));
    ASSERT_FALSE(run.GetGame().CanPlay());
    run.Scene().UI().uiBottomPanel->OnButtonClick(UIBottomPanel::newgameButton);
    EXPECT_TRUE(run.Panels().empty());
    run.UntilPlayable();
    run.Scene().UI().uiBottomPanel->OnButtonClick(UIBottomPanel::newgameButton);
    EXPECT_EQ(run.Panels(), std::vector<std::string>{"newgame"});
}

TEST(PanelFlow, TheClockShowsMinutesAndSecondsWithTwoDigits) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    run.UntilPlayable();
    UITopPanel* top = run.Scene().UI().uiTopPanel;
    top->SetTimeText(65, false);
    EXPECT_EQ(top->text_time->GetText(), "Time: 01:05");
    top->text_time->SetText("");
    top->SetTimeText(65, false);  // the same second again: left alone
    EXPECT_EQ(top->text_time->GetText(), "");
    top->SetTimeText(65, true);
    EXPECT_EQ(top->text_time->GetText(), "Time: 01:05");
}

// The top bar shows what it is told, not what it would read back from the game, and
// draws the same values again when the language changes.
TEST(PanelFlow, TheTopBarShowsTheValuesItIsToldAcrossALanguageChange) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    run.UntilPlayable();
    ASSERT_EQ(run.GetGame().Scores(), 0);
    UITopPanel* top = run.Scene().UI().uiTopPanel;
    top->SetScoreText(4321);
    top->SetMoveText(17);
    top->SetTimeText(125, true);
    for (int redraw = 0; redraw < 2; ++redraw) {
        SCOPED_TRACE(redraw ? "after a language change" : "as told");
        EXPECT_EQ(top->text_score->GetText(), "Score: 4321");
        EXPECT_EQ(top->text_move->GetText(), "Moves: 17");
        EXPECT_EQ(top->text_time->GetText(), "Time: 02:05");
        top->OnLanguageChange();
    }
}

TEST(PanelFlow, TheBarHidesFiveSecondsAfterTheLastClickOnlyDuringPlay) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    run.Data().SetSettingAutoHideMenu(true);
    run.UntilPlayable();
    UIBottomPanel* bar = run.Scene().UI().uiBottomPanel;
    bar->Show(true);
    run.Script("wait 4\n");
    EXPECT_TRUE(bar->isShow);
    // An open panel stops the count.
    run.Scene().UI().Open(UIPanelType::newgame);
    run.Script("wait 3\n");
    EXPECT_TRUE(bar->isShow);
    run.Scene().UI().CloseAll();
    run.Script("wait 1.2\n");
    EXPECT_FALSE(bar->isShow);
    EXPECT_EQ(bar->cg->Alpha(), 0.0f);
}

TEST(PanelFlow, TheNewGameWarningComesOnceWhenProgressWouldBeLost) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    run.UntilPlayable();
    UIManager& ui = run.Scene().UI();
    // Right after the deal nothing is lost: the new deal begins at once.
    ui.Open(UIPanelType::newgame);
    run.Script("wait 0.5\ntap RandomGame\n");
    EXPECT_TRUE(run.Panels().empty());
    run.UntilPlayable();
    for (int i = 0; i < 20 && run.GetGame().Moves() == 0; ++i) run.Script(OneMove(run.GetGame()));
    ASSERT_GT(run.GetGame().Moves(), 0);
    ui.Open(UIPanelType::newgame);
    run.Script("wait 0.5\ntap RandomGame\nwait 0.5\n");
    EXPECT_EQ(run.Panels(), (std::vector<std::string>{"newgame", "newgametip"}));
    run.Script("tap cancel\nwait 0.5\n");
    EXPECT_EQ(run.Panels(), std::vector<std::string>{"newgame"});
    run.Script("tap RandomGame\nwait 0.5\n");
    EXPECT_TRUE(run.Panels().empty());  // warned once: no second warning
    EXPECT_TRUE(run.Data().OpenedNewGameTip());
}

}  // namespace
}  // namespace tripeaks::test
