// Coins, the win panel's offer and the dialogs: reference-counted coin counter, one-shot
// collects, the video offer's gap, the rating paths, the layout choice, the stuck-game
// panel in a daily game and left-handed ordering.

#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ViewGroup.h"
#include "ui/OutgoingLinks.h"
#include "ui/UIBottomPanel.h"
#include "ui/UICoinCount.h"
#include "ui/UIFeedbackPanel.h"
#include "ui/UIGetCoinPanel.h"
#include "ui/UIHintNewGamePanel.h"
#include "ui/UILayoutChoosePanel.h"
#include "ui/UINoviceGuide.h"
#include "ui/UIWinPanel.h"

namespace tripeaks::test {
namespace {

using T = UIPanelType;

class PanelDialogs : public PanelFixture {};

TEST_F(PanelDialogs, TheCoinCounterStaysWhileAnyHolderRemainsAndSlidesOutAfterTheLast) {
    auto* counter = ui->GetPanel<UICoinCount>(T::coincount);
    ASSERT_NE(counter, nullptr);
    counter->Open();
    counter->Open();
    Seconds(0.5f);
    EXPECT_EQ(counter->GetNode().AnchoredPosition().x, 0.0f);
    counter->Close();
    Seconds(0.5f);
    EXPECT_EQ(counter->GetNode().AnchoredPosition().x, 0.0f);
    EXPECT_TRUE(counter->canvasGroup->BlocksTouches());
    counter->Close();
    Frames(3);
    const float partWay = counter->GetNode().AnchoredPosition().x;
    EXPECT_GT(partWay, 0.0f);
    // Opened again while sliding out: the slide turns back from where it is.
    counter->Open();
    Frames(1);
    EXPECT_LT(counter->GetNode().AnchoredPosition().x, partWay);
    counter->Close();
    Seconds(0.6f);
    EXPECT_EQ(counter->GetNode().AnchoredPosition().x, UICoinCount::OutX);
    EXPECT_EQ(counter->canvasGroup->Alpha(), 0.0f);
}

TEST_F(PanelDialogs, APaymentIsStoredWholeAtTakeOffAndShownCoinByCoin) {
    auto* counter = ui->GetPanel<UICoinCount>(T::coincount);
    ASSERT_EQ(counter->coins.size(), 10u);
    const engine::Node& from = *counter->target;
    // A coin flies for 0.5 s and the next sets off 0.1 s after the one before; the time
    // handed back keeps one more 0.1 s after the last landing.
    const float one = counter->CoinAni(from, 10, false);
    EXPECT_FLOAT_EQ(one, 0.6f);
    // Stored before anything lands: a kill in mid-flight keeps the payment.
    EXPECT_EQ(data->CoinCount(), 10);
    Seconds(0.45f);
    EXPECT_EQ(counter->Shown(), 0) << "the coin is still in the air";
    Seconds(0.1f);
    EXPECT_EQ(counter->Shown(), 10);
    // 105 over ten coins: nine carry 10, the last one the other 15.
    const float many = counter->CoinAni(from, 105, true);
    EXPECT_FLOAT_EQ(many, 1.5f);
    EXPECT_EQ(data->CoinCount(), 115);
    Seconds(0.55f);
    const int early = counter->Shown();
    EXPECT_GT(early, 10);
    EXPECT_LT(early, 115);  // coin by coin
    EXPECT_EQ(data->CoinCount(), 115);
    Seconds(0.8f);
    EXPECT_EQ(counter->Shown(), 100) << "the last coin is still in the air";
    Seconds(0.1f);
    EXPECT_EQ(counter->Shown(), 115);
    EXPECT_EQ(data->CoinCount(), 115);
}

TEST_F(PanelDialogs, CollectingTheGetCoinPanelTwicePaysOnce) {
    auto* get = ui->GetPanel<UIGetCoinPanel>(T::getcoin);
    get->Count = 60;
    ui->Open(T::newgame);
    ui->Open(T::getcoin);
    get->OnClick();
    get->OnClick();
    get->OnButtonClick(UIGetCoinPanel::CollectButton);
    Seconds(2.0f);
    EXPECT_EQ(data->CoinCount(), 60);
    EXPECT_EQ(ui->GetTop(), T::newgame);  // the overlay closed itself
}

TEST_F(PanelDialogs, CollectingTheWinPanelPaysTenOnceAndGivesTheInterstitialItsChance) {
    ui->Open(T::win);
    auto* win = ui->GetPanel<UIWinPanel>(T::win);
    win->OnComClick();
    win->OnComClick();  // a second tap, or the back key, while the coin flies
    Seconds(1.5f);
    EXPECT_EQ(data->CoinCount(), UIWinPanel::Reward);
    EXPECT_EQ(ads.winClose, 1);
    EXPECT_EQ(ui->OpenPanels(), std::vector<T>{T::newgame});
}

TEST_F(PanelDialogs, TheVideoIsOfferedFromTheFourthWinPanelAndItsRewardPaysAHundred) {
    ads.loaded = true;
    auto* win = ui->GetPanel<UIWinPanel>(T::win);
    for (int i = 0; i < 3; ++i) {
        ui->Open(T::win);
        EXPECT_FALSE(win->VideoShown()) << i;
        ui->CloseAll();
    }
    ui->Open(T::win);
    ASSERT_TRUE(win->VideoShown());
    win->OnButtonClick(UIWinPanel::VideoButton);
    win->OnComClick();  // both buttons are off while the video runs
    ASSERT_EQ(ads.videos, 1);
    ads.finish();
    ads.dismiss();
    Seconds(3.0f);
    EXPECT_EQ(data->CoinCount(), 100);
    EXPECT_EQ(ads.winClose, 0);  // no interstitial after a watched video
    EXPECT_EQ(ui->GetTop(), T::newgame);
}

TEST_F(PanelDialogs, AVideoClosedEarlyPaysTheUsualTen) {
    ads.loaded = true;
    data->SetVideoNeedWinCount(1);
    ui->Open(T::win);
    auto* win = ui->GetPanel<UIWinPanel>(T::win);
    ASSERT_TRUE(win->VideoShown());
    win->OnVideoClick();
    ads.dismiss();
    Seconds(2.0f);
    EXPECT_EQ(data->CoinCount(), UIWinPanel::Reward);
    EXPECT_EQ(ads.winClose, 1);
}

TEST_F(PanelDialogs, TheRatingLeadsToMailOrStoreAndAlwaysToTheWinPanel) {
    struct Case {
        int stars;
        T follow;
        std::string linkStart;
    };
    for (const Case& c : {Case{3, T::feedback2, "mailto:"}, Case{5, T::feedback1, "https://"}}) {
        data->SetCanShowFB(true);
        host.urls.clear();
        ui->Open(T::feedback);
        auto* rating = ui->GetPanel<UIFeedbackPanel>(T::feedback);
        Seconds(2.0f);  // the stars' invitation has played; submit is on
        rating->OnButtonClick("Star" + std::to_string(c.stars));
        EXPECT_EQ(rating->startCount, c.stars);
        rating->OnCommitClick();
        EXPECT_EQ(ui->GetTop(), c.follow) << c.stars;
        EXPECT_FALSE(data->CanShowFB());
        ui->FindPanel(c.follow)->OnButtonClick("commit");
        ASSERT_EQ(host.urls.size(), 1u);
        EXPECT_EQ(host.urls[0].rfind(c.linkStart, 0), 0u) << host.urls[0];
        EXPECT_EQ(ui->OpenPanels(), std::vector<T>{T::win});
        ui->CloseAll();
        ui->CloseAll();
    }
    EXPECT_FALSE(UIFeedbackPanel::CanShowFB(*data, host));
}

// A build without a store page or support address: each rating's way ends at the
// results instead of a panel whose button would open nothing.
TEST_F(PanelDialogs, WithoutTheAddressesTheRatingsWaysEndAtTheWinPanel) {
    ui->SetLinks(OutgoingLinks{});
    for (int stars : {3, 5}) {
        data->SetCanShowFB(true);
        ui->Open(T::feedback);
        auto* rating = ui->GetPanel<UIFeedbackPanel>(T::feedback);
        Seconds(2.0f);
        rating->OnButtonClick("Star" + std::to_string(stars));
        rating->OnCommitClick();
        EXPECT_EQ(ui->OpenPanels(), std::vector<T>{T::win}) << stars;
        EXPECT_FALSE(data->CanShowFB()) << "rated: not asked again";
        EXPECT_TRUE(host.urls.empty());
        ui->CloseAll();
        ui->CloseAll();
    }
}

// The prompt comes instead of the results: the back key (the manager's Close, as the
// flow calls it) and the close button both end at the win panel, with its reward.
TEST_F(PanelDialogs, LeavingTheRatingPromptWithoutRatingEndsAtTheWinPanel) {
    for (bool backKey : {true, false}) {
        data->SetCanShowFB(true);
        ui->Open(T::feedback);
        Seconds(0.5f);
        if (backKey) {
            ui->Close();
        } else {
            ui->GetPanel<UIFeedbackPanel>(T::feedback)->OnButtonClick(UIPanel::CloseButton);
        }
        EXPECT_EQ(ui->OpenPanels(), std::vector<T>{T::win}) << (backKey ? "back key" : "close button");
        EXPECT_TRUE(data->CanShowFB());  // not rated: it may come again
        ui->CloseAll();
    }
}

TEST_F(PanelDialogs, TheLayoutChoiceKeepsOneLayoutAndStoresOnlyOnSet) {
    data->SetSettingDifficulty(4);  // Pyramid only
    ui->Open(T::layoutchoose);
    auto* choice = ui->GetPanel<UILayoutChoosePanel>(T::layoutchoose);
    choice->OnButtonClick(UILayoutChoosePanel::Pyramid);
    EXPECT_EQ(choice->nowDiffculty, 4);
    choice->OnButtonClick(UILayoutChoosePanel::Flowers);
    choice->OnButtonClick(UILayoutChoosePanel::Tirpeaks);
    EXPECT_EQ(choice->nowDiffculty, 13);
    EXPECT_EQ(choice->images[0]->GetSprite(), choice->sprites[1]);
    EXPECT_EQ(choice->images[1]->GetSprite(), choice->sprites[0]);
    choice->OnButtonClick(UILayoutChoosePanel::Cancel);
    EXPECT_EQ(data->SettingDifficulty(), 4);
    ui->Open(T::layoutchoose);
    EXPECT_EQ(choice->nowDiffculty, 4);  // the edit began again from the stored choice
    choice->OnButtonClick(UILayoutChoosePanel::Airplane);
    choice->OnButtonClick(UILayoutChoosePanel::Set);
    EXPECT_EQ(data->SettingDifficulty(), 6);
    EXPECT_FALSE(ui->WhetherWindowDisplay());
}

TEST_F(PanelDialogs, TheStuckGamePanelOffersOnlyTheReplayInADailyGame) {
    auto* stuck = ui->GetPanel<UIHintNewGamePanel>(T::hintnewgame);
    for (bool daily : {false, true}) {
        data->SetMode(daily ? DataManager::GameMode::Daily : DataManager::GameMode::Win);
        ui->Open(T::hintnewgame);
        EXPECT_EQ(stuck->winGameButton->ActiveSelf(), !daily);
        EXPECT_EQ(stuck->randomGameButton->ActiveSelf(), !daily);
        EXPECT_EQ(stuck->windowRT->Rect().size.y, daily ? 600.0f : 850.0f);
        stuck->OnButtonClick("RePlayGame");
        EXPECT_FALSE(ui->WhetherWindowDisplay());
    }
    EXPECT_EQ(host.calls, (std::vector<std::string>{"Replay", "Replay"}));
}

TEST_F(PanelDialogs, TheGuideStartsAgainAtThePageOneWithTheFirstDotLit) {
    ui->Open(T::noviceguide);
    auto* guide = ui->GetPanel<UINoviceGuide>(T::noviceguide);
    ASSERT_EQ(guide->length, 7) << "five pages of rules and two of the keyboard's keys";
    for (const UINoviceGuide::GuideInfo& page : guide->infos) EXPECT_NE(page.sprite, nullptr) << page.textKey;
    guide->Next();
    guide->Next();
    EXPECT_EQ(guide->index, 2);
    EXPECT_TRUE(guide->infos[2].sprite->ActiveSelf());
    EXPECT_FALSE(guide->infos[0].sprite->ActiveSelf());
    ui->Close();
    ui->Open(T::noviceguide);
    EXPECT_EQ(guide->index, 0);
    EXPECT_EQ(guide->points[0]->GetColor(), (engine::Color{1, 1, 1, 1}));
    for (int i = 1; i < guide->length; ++i)
        EXPECT_EQ(guide->points[static_cast<std::size_t>(i)]->GetColor(), guide->gray) << i;
    EXPECT_FALSE(guide->leftButton->Interactable());
    for (int i = 0; i < 6; ++i) guide->Next();
    EXPECT_TRUE(guide->IsLastIndex());
    EXPECT_FALSE(guide->rightButton->Interactable());
}

TEST_F(PanelDialogs, TogglingLeftHandedModeTwiceRestoresTheBarsOrder) {
    UIBottomPanel* bar = ui->uiBottomPanel;
    ASSERT_NE(bar, nullptr);
    engine::Node* row = bar->buttomTransforms.front()->Parent();
    auto order = [row] {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < row->ChildCount(); ++i) names.push_back(row->Child(i)->Name());
        return names;
    };
    const std::vector<std::string> original = order();
    ASSERT_EQ(original, (std::vector<std::string>{"setting", "theme", "newgame", "hint", "undo"}));
    data->SetSettingLeftHandMode(true);
    bar->ChangeLeftHandMode();
    EXPECT_EQ(order(), (std::vector<std::string>{"undo", "hint", "newgame", "theme", "setting"}));
    data->SetSettingLeftHandMode(false);
    bar->ChangeLeftHandMode();
    EXPECT_EQ(order(), original);
}

}  // namespace
}  // namespace tripeaks::test
