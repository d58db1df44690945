// The panel stack: stacked panels hide the one beneath and bring it back, overlays
// leave it on screen, the mask and the banner follow the stack, the win panel hands its
// place to the new-game panel, the mask's tap rule, the toast.

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "PanelFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewGroup.h"
#include "ui/UIBlackMask.h"
#include "ui/UIConfirmPanel.h"
#include "ui/UIMessage.h"
#include "ui/UIWinPanel.h"

namespace tripeaks::test {
namespace {

using T = UIPanelType;

class PanelManager : public PanelFixture {
protected:
    bool Shown(T type) {
        UIPanelBase* panel = ui->FindPanel(type);
        return panel && panel->IsShown();
    }
};

TEST_F(PanelManager, StackedPanelsHideTheOneBeneathAndOverlaysLeaveItShown) {
    ui->Open(T::newgame);
    Seconds(0.5f);
    ASSERT_TRUE(Shown(T::newgame));
    ui->Open(T::confirm);
    Seconds(0.5f);
    EXPECT_TRUE(Shown(T::newgame));  // an overlay: the panel beneath stays
    EXPECT_TRUE(Shown(T::confirm));
    ui->Close();
    // Closing the overlay does not open the panel beneath again (no second fade-in).
    EXPECT_EQ(ui->FindPanel(T::newgame)->canvasGroup->Alpha(), 1.0f);
    EXPECT_EQ(ui->GetTop(), T::newgame);

    ui->Open(T::layoutchoose);
    Seconds(0.5f);
    EXPECT_FALSE(Shown(T::newgame));
    ui->Close();
    Seconds(0.5f);
    EXPECT_TRUE(Shown(T::newgame));
    EXPECT_FALSE(Shown(T::layoutchoose));
}

TEST_F(PanelManager, TheMaskAndTheBannerFollowTheStack) {
    EXPECT_EQ(ui->GetTop(), T::mask);
    EXPECT_FALSE(ui->WhetherWindowDisplay());
    ui->Close();  // nothing open: nothing happens
    ui->Open(T::newgame);
    EXPECT_TRUE(ui->WhetherWindowDisplay());
    EXPECT_TRUE(ads.bannerHidden);
    EXPECT_TRUE(ui->FindPanel(T::mask)->IsShown());
    ui->Open(T::newgametip);
    ui->CloseAll();
    EXPECT_FALSE(ui->WhetherWindowDisplay());
    EXPECT_FALSE(ads.bannerHidden);
    EXPECT_EQ(ui->FindPanel(T::mask)->canvasGroup->Alpha(), 0.0f);
    EXPECT_EQ(ui->GetTop(), T::mask);
}

TEST_F(PanelManager, ThePanelsAreMadeOnceAndTheMaskLiesBeneathThem) {
    UIPanelBase* first = ui->GetPanel(T::newgame);
    ui->Open(T::newgame);
    EXPECT_EQ(ui->GetPanel(T::newgame), first);
    EXPECT_EQ(ui->FindPanel(T::mask)->GetNode().SiblingIndex(), 0u);
    EXPECT_EQ(ui->GetPanel<UIConfirmPanel>(T::newgame), nullptr);  // another class
}

TEST_F(PanelManager, ClosingTheWinPanelPutsTheNewGamePanelInItsPlace) {
    ui->Open(T::win);
    Seconds(0.5f);
    ui->Close();
    EXPECT_EQ(ui->OpenPanels(), std::vector<T>{T::newgame});
    Seconds(0.5f);
    EXPECT_TRUE(Shown(T::newgame));
    EXPECT_TRUE(ui->FindPanel(T::mask)->IsShown());
}

// The banner's letters hop in turn while the panel is open (its opening animation must
// not cut the banner's loop).
TEST_F(PanelManager, TheNewRecordBannerAnimatesWhileTheWinPanelIsOpen) {
    auto* win = ui->GetPanel<UIWinPanel>(T::win);
    ASSERT_NE(win, nullptr);
    win->SetHightScore(-1);  // any score is a record
    ui->Open(T::win);
    ASSERT_TRUE(win->go_newRecord && win->go_newRecord->ActiveSelf());
    ASSERT_FALSE(win->newRecordTfs.empty());
    std::vector<float> rest;
    for (engine::Node* letter : win->newRecordTfs) rest.push_back(letter->LocalPosition().y);
    bool hopped = false;
    for (int frame = 0; frame < 120 && !hopped; ++frame) {
        Frames(1);
        for (std::size_t i = 0; i < rest.size(); ++i)
            hopped = hopped || win->newRecordTfs[i]->LocalPosition().y > rest[i] + 5.0f;
    }
    EXPECT_TRUE(hopped);
}

// The best-score row: the best before this game when it was not beaten, and this game's
// score beside the new-record banner when it was.
TEST_F(PanelManager, TheWinPanelShowsTheBestScoreAndANewRecordsOwnValue) {
    auto* win = ui->GetPanel<UIWinPanel>(T::win);
    ASSERT_NE(win, nullptr);
    struct Case {
        int before, score;
        bool banner;
        const char* best;
    };
    for (const Case c : {Case{0, 1250, true, "1250"}, Case{4000, 1250, false, "4000"}, Case{1250, 1250, false, "1250"}}) {
        win->SetHightScore(c.before);
        win->SetResults(61, 40, c.score);
        ui->Open(T::win);
        Seconds(0.5f);
        EXPECT_EQ(win->go_newRecord->ActiveSelf(), c.banner) << c.before;
        EXPECT_EQ(win->hightScoreText->GetText(), c.best) << c.before;
        ui->CloseAll();
        Seconds(0.5f);
    }
}

TEST_F(PanelManager, TheMaskIgnoresTapsBehindTheWinAndGetCoinPanelsAndOverTheFirstDeal) {
    auto tapMask = [this] { ui->FindPanel(T::mask)->GetNode().GetComponent<engine::Button>()->Press(); };
    ui->Open(T::win);
    tapMask();
    EXPECT_EQ(ui->GetTop(), T::win);
    ui->Open(T::getcoin);
    tapMask();
    EXPECT_EQ(ui->GetTop(), T::getcoin);
    ui->CloseAll();
    ui->Open(T::noviceguide);
    host.firstDeal = true;
    tapMask();
    EXPECT_EQ(ui->GetTop(), T::noviceguide);
    host.firstDeal = false;
    tapMask();
    EXPECT_FALSE(ui->WhetherWindowDisplay());
}

TEST_F(PanelManager, ASecondToastReplacesTheFirstAndLastsItsFullTime) {
    ui->ShowMessage("first");
    Seconds(1.5f);
    ui->ShowMessage("second");
    UIMessage* toast = ui->uiMessage;
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text->GetText(), "second");
    Seconds(1.2f);
    EXPECT_EQ(toast->cg->Alpha(), 1.0f);  // the first toast would have gone by now
    Seconds(0.5f);
    EXPECT_GT(toast->cg->Alpha(), 0.0f);
    EXPECT_LT(toast->cg->Alpha(), 1.0f);  // fading over its last half second
    Seconds(0.4f);
    EXPECT_EQ(toast->cg->Alpha(), 0.0f);
    EXPECT_FALSE(toast->Showing());
}

TEST_F(PanelManager, AnUnknownButtonNameIsLoggedAndNothingElseHappens) {
    testsupport::LogCapture log;
    UIPanelBase* panel = ui->GetPanel(T::newgametip);
    ui->Open(T::newgametip);
    panel->OnButtonClick("nosuch");
    EXPECT_TRUE(log.HasError("button name erro :nosuch"));
    EXPECT_EQ(ui->GetTop(), T::newgametip);
    panel->OnButtonClick(UIPanel::CloseButton);
    EXPECT_FALSE(ui->WhetherWindowDisplay());
}

TEST_F(PanelManager, TheWinScreenEntranceLeadsToTheResultsOnceTheInterstitialIsOver) {
    ui->Open(T::newgame);
    ads.showing = true;
    ui->WinAni();
    EXPECT_FALSE(ui->WhetherWindowDisplay());  // everything closed for the entrance
    Seconds(2.0f);
    EXPECT_EQ(ads.winAni, 1);
    EXPECT_FALSE(ui->WhetherWindowDisplay());  // the interstitial holds the results
    ads.showing = false;
    Frames(2);
    EXPECT_EQ(ui->GetTop(), T::win);
}

}  // namespace
}  // namespace tripeaks::test
