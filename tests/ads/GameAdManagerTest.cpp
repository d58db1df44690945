/*
 * Checks when interstitials, rewarded videos, the banner and house ads may show, and what a show
 * records. Make puts a desktop ad client and the manager into the scene and must come first in the
 * tests that use it. Pass then moves the manager's clock and the frames together, so the tests can
 * step just short of a limit and just over it. Interstitials are mostly counted by the
 * "inter_show" events that reach the analytics service, so a show made past the manager does not
 * count.
 */
#include "ads/GameAdManager.h"

#include "AnalyticsFixture.h"
#include "EngineFixture.h"
#include "LogCapture.h"
#include "ads/DesktopAdClient.h"
#include "data/DataReportRecorder.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "ui/UIPanel.h"

namespace tripeaks {
namespace {

class GameAdManagerTest : public testsupport::EngineFixture {
protected:
    // The placements over the desktop client in `mode`, ready after a few frames.
    void Make(DesktopAdClient::Mode mode = DesktopAdClient::Mode::Simulate, int realPlays = 3) {
        // Set before the manager exists, so it already finds the play count while the first frames
        // run.
        data.SetRealPlayCount(realPlays);
        client = Root().AddChild("AdClient")->AddComponent<DesktopAdClient>(mode);
        ads = Root().AddChild("AdManager")->AddComponent<GameAdManager>(*client, data, &analytics, nullptr);
        // The manager reads `clock`, so its waiting times depend on Pass alone and not on how fast
        // the test runs.
        ads->SetMonotonicClock([this] { return clock; });
        analytics.SetConsent(MyAnalytics::Consent::Allowed);
        analytics.SetReady();
        Pass(1.5f);  // ready, every format loaded, the cool-down over
    }
    // Lets `seconds` pass on the monotonic clock and the frame clock.
    void Pass(float seconds) {
        // Rounds to the nearest whole frame: a quotient of 119.9999 from float division still
        // gives 120 frames, where a plain cast would give 119.
        for (int frame = 0; frame < static_cast<int>(seconds / Step + 0.5f); ++frame) {
            // Moved before the frame, so the updates in that frame already see the new time.
            clock += Step;
            Frames(1);
        }
    }
    int InterstitialsShown() const {
        int shown = 0;
        for (const AnalyticsEvent& event : sent.sent) shown += event.name == "inter_show";
        return shown;
    }

    engine::Time time;
    std::mt19937 random{3};
    SentEvents sent;
    MyAnalytics analytics{sent, time};
    DataReportRecorder reports;
    // Reports into the recorder and not into `analytics`, so changes to the player data add
    // nothing to `sent`, and tests can count on its first and last entries.
    DataManager data{engine.Prefs(), time, random, reports};
    DesktopAdClient* client = nullptr;
    GameAdManager* ads = nullptr;
    double clock = 1000;
    int finished = 0, dismissed = 0;
};

TEST_F(GameAdManagerTest, TheFirstInterstitialNeedsThreeRealGamesOrFiveInTheAdBegin5Group) {
    struct Case {
        DataManager::ADTest group;
        int plays;
        bool shows;
    };
    // The limit is inclusive: 3 plays pass and 2 do not, and for Ad_Begin_5 it is 5 and 4. The
    // other groups tried keep the limit of 3.
    const Case cases[] = {
        {DataManager::ADTest::NotTest, 2, false},    {DataManager::ADTest::NotTest, 3, true},
        {DataManager::ADTest::Defult_Ad, 3, true},   {DataManager::ADTest::Ad_Begin_5, 4, false},
        {DataManager::ADTest::Ad_Begin_5, 5, true},  {DataManager::ADTest::BannerAd_2, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.group)) + "/" + std::to_string(c.plays));
        data.SetV6Test(c.group);
        Make(DesktopAdClient::Mode::Simulate, c.plays);
        EXPECT_EQ(ads->GatePasses(), c.shows);
        ads->ShowItNewGame();
        EXPECT_EQ(client->InterstitialShowing(), c.shows);
        // Each row makes its own pair, so the old one is removed and a frame runs before the next
        // Make; otherwise two managers would share the player data and analytics.
        client->GetNode().Destroy();
        ads->GetNode().Destroy();
        Frames(1);
    }
}

TEST_F(GameAdManagerTest, AShowCompletesThePanelTweensReportsAndHoldsTheDealForThreeSeconds) {
    Make();
    engine::Node& panel = *Root().AddChild("Panel");
    // Carries the id that the show looks for. After one frame of a five-second tween the panel has
    // hardly moved, so x = 100 right after the show can only come from completing the tween.
    engine::Tween::Move(panel, {100, 0, 0}, 5.0f).SetId(UIPanel::PanelAni);
    Frames(1);
    ads->ShowItNewGame();
    EXPECT_FLOAT_EQ(panel.LocalPosition().x, 100.0f) << "the panel's animation jumped to its end";
    EXPECT_TRUE(ads->isShowItAD());
    EXPECT_EQ(ads->from, MyAnalytics::InterAdType::new_game);
    ASSERT_EQ(sent.sent.size(), 1u);
    EXPECT_EQ(sent.sent[0].params[0].second, "new_game");
    client->GetNode().SetActive(false);  // the player does not close it: it stays its 3 s
    // The two steps stand on either side of the limit: 2.9 s still holds the deal, 3.1 s in all
    // does not, although the ad was never closed.
    Pass(2.9f);
    EXPECT_TRUE(ads->isShowItAD());
    Pass(0.2f);
    EXPECT_FALSE(ads->isShowItAD());
}

TEST_F(GameAdManagerTest, TwoNewGamesTwentySecondsApartShowAtMostOneAndThe31stSecondAnother) {
    Make();
    ads->ShowItNewGame();
    client->CloseInterstitial();
    Pass(20);
    ads->ShowItNewGame();
    EXPECT_EQ(InterstitialsShown(), 1);
    // This is 30.5 s after the first show but only 10.5 s after the refused try. The third call
    // shows, so a refused try does not restart the spacing.
    Pass(10.5f);
    ads->ShowItNewGame();
    EXPECT_EQ(InterstitialsShown(), 2);
}

TEST_F(GameAdManagerTest, AskingTheGateWithoutALoadedAdRecordsNoTime) {
    Make();
    client->LoadInterstitial();
    ads->ShowItNewGame();  // loaded: shows
    client->CloseInterstitial();
    Pass(31);
    // Nothing loaded now (the reload takes half a second): nothing shows, nothing is recorded.
    client->ShowInterstitial(0);
    // The direct show above uses up the loaded ad without the manager, so it sends no "inter_show"
    // and the count below stays at 1.
    client->CloseInterstitial();
    ads->ShowItNewGame();
    EXPECT_EQ(InterstitialsShown(), 1);
    // Long enough for the reload. Had the failed try been recorded as a show, only one second of
    // the spacing would have passed and the gate would be shut.
    Pass(1);
    EXPECT_TRUE(ads->GatePasses()) << "the failed try must not start a new 30 seconds";
    ads->ShowItNewGame();
    EXPECT_EQ(InterstitialsShown(), 2);
}

TEST_F(GameAdManagerTest, TheCoolDownFollowsEveryShowClickAndOwnExit) {
    Make();
    // Shuts the gate for about a second although no ad was shown; 1.1 s later it is open again.
    ads->NotOutGame();
    EXPECT_FALSE(ads->GatePasses());
    Pass(1.1f);
    EXPECT_TRUE(ads->GatePasses());
}

TEST_F(GameAdManagerTest, TheSpacingIgnoresTheWallClockBeingSetBack) {
    Make();
    ads->ShowItNewGame();
    client->CloseInterstitial();
    Pass(31);
    // Measured by this clock, the last show would now lie almost a day in the future and the gate
    // would stay shut for that long.
    time.SetNow(time.Now() - std::chrono::hours(24));  // the player sets the date back
    EXPECT_TRUE(ads->GatePasses());
}

TEST_F(GameAdManagerTest, AfterAWinWhoseAdWasTriedNeitherTheWinCloseNorTheNextGameShowsAnother) {
    Make();
    ads->ShowItWinAni();
    EXPECT_TRUE(ads->isWinShow);
    client->CloseInterstitial();
    // More than the 30 s spacing, so it cannot be the spacing that stops the next two calls. They
    // are stopped by `isWinShow`, which the win's ad set and which the new game clears; that is
    // why the call after them shows at once.
    Pass(40);
    ads->ShowItWinClose();
    ads->ShowItNewGame();
    EXPECT_EQ(InterstitialsShown(), 1);
    EXPECT_FALSE(ads->isWinShow);
    ads->ShowItNewGame();  // the game after that has its chance again
    EXPECT_EQ(InterstitialsShown(), 2);
}

TEST_F(GameAdManagerTest, AWinTooSoonLeavesTheChanceToTheWinPanelsClose) {
    Make();
    ads->ShowItNewGame();
    client->CloseInterstitial();
    Pass(10);
    ads->ShowItWinAni();
    // The win came 10 s after the last show and was refused, so the flag stays unset. At 35 s the
    // panel's close may therefore show, and reports itself as "after_win".
    EXPECT_FALSE(ads->isWinShow);
    Pass(25);
    ads->ShowItWinClose();
    EXPECT_EQ(InterstitialsShown(), 2);
    EXPECT_EQ(sent.sent.back().params[0].second, "after_win");
}

TEST_F(GameAdManagerTest, AReturnThroughTheGamesOwnLinkIsNoComeBack) {
    Make();
    int overlays = 0;
    // Adds 1 for show and 0 for hide, so only the openings are counted.
    ads->SetLoadingOverlay([&](bool show) { overlays += show; });
    ads->NotOutGame();
    ads->OnApplicationPause(true);
    // Far beyond the cool-down that NotOutGame starts, so the missing ad is due to the noted exit
    // itself. The note serves for one return only: the next pause, just 2 s long, counts as a
    // come-back.
    Pass(60);
    ads->OnApplicationPause(false);
    EXPECT_EQ(overlays, 0);
    EXPECT_EQ(InterstitialsShown(), 0);

    ads->OnApplicationPause(true);
    Pass(2);
    ads->OnApplicationPause(false);
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(InterstitialsShown(), 1);
    EXPECT_EQ(sent.sent.back().params[0].second, "come_back");
}

TEST_F(GameAdManagerTest, RewardedCallbacksComeOnTheNextFrameAndASecondRequestIsRefused) {
    Make();
    ASSERT_TRUE(ads->IsRewardLoaded());
    ads->ShowRewardVideo([this] { ++finished; }, [this] { ++dismissed; });
    int secondDismissed = 0;
    // Asks while the first video runs. It shares `finished` with the first request, so the final
    // count of 1 also proves that the refused one gave no reward.
    ads->ShowRewardVideo([this] { ++finished; }, [&] { ++secondDismissed; });
    EXPECT_EQ(secondDismissed, 0) << "not inside the call";
    Frames(2);
    EXPECT_EQ(secondDismissed, 1);
    // Ends just before the simulated video does; the 0.2 s after it carry the test past the end,
    // where reward and dismissal both arrive.
    Pass(1.9f);
    EXPECT_EQ(dismissed, 0);
    Pass(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(sent.sent.front().name, "reward_show");
}

TEST_F(GameAdManagerTest, ASkippedVideoOnlyDismisses) {
    Make();
    ads->ShowRewardVideo([this] { ++finished; }, [this] { ++dismissed; });
    // Part of the way into the video, so skipping it must give no reward but still release the
    // caller.
    Pass(0.5f);
    client->SkipVideo();
    Frames(2);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(dismissed, 1);
}

TEST_F(GameAdManagerTest, WithoutAdsNothingIsOfferedAndAFailedShowStillDismisses) {
    Make(DesktopAdClient::Mode::None);
    EXPECT_FALSE(ads->IsRewardLoaded());
    ads->ShowRewardVideo([this] { ++finished; }, [this] { ++dismissed; });
    Frames(2);
    EXPECT_EQ(finished, 0);
    // Whoever asked for a video waits for one of the callbacks, so a show that cannot start must
    // still dismiss.
    EXPECT_EQ(dismissed, 1);
    ads->ShowItNewGame();
    ads->ShowItWinAni();
    EXPECT_FALSE(client->InterstitialShowing());
    EXPECT_FALSE(client->BannerShowing());
    EXPECT_EQ(ads->GetBannerHeight(), 0.0f);
}

TEST_F(GameAdManagerTest, TheBannerShowsOnlyWhenWantedLoadedAndTheTableIsUncovered) {
    Make(DesktopAdClient::Mode::Simulate, 0);
    EXPECT_FALSE(client->BannerShowing()) << "not before the real plays";
    // Changing the count does not update the banner by itself here; the following call decides
    // again. Its argument says whether the table is covered.
    data.SetRealPlayCount(3);
    ads->UpdateBannerNotLogic(false);
    EXPECT_TRUE(client->BannerShowing());
    ads->UpdateBannerNotLogic(true);
    EXPECT_FALSE(client->BannerShowing());
    ads->UpdateBannerNotLogic(false);
    EXPECT_TRUE(client->BannerShowing());
}


TEST_F(GameAdManagerTest, HouseAdCountsAreReadTolerantlyAndSavedInOrder) {
    struct Case {
        const char* stored;
        std::vector<int> counts;
    };
    // Every entry starts with 5, so a 5 in the result marks a line that was not taken. In
    // "3\nx\n7" only the middle one falls back, and its neighbours keep their places. A negative
    // number and one too large for an int are refused in the same way.
    const Case cases[] = {
        {"3\n0\n7", {3, 0, 7}},
        {"3\nx\n7", {3, 5, 7}},       // a damaged line keeps that entry's count
        {"2", {2, 5, 5}},             // fewer lines than entries
        {"1\n2\n3\n4\n5", {1, 2, 3}},  // more lines than entries
        {"-4\n99999999999\n", {5, 5, 5}},
        {"", {5, 5, 5}},
    };
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Written before SetLocalAds, which reads the stored counts while it takes over the list.
        engine.Prefs().SetString(MyAdManager::LOCALADCACHED, c.stored);
        ads->SetLocalAds({{"https://a.example", 5}, {"https://b.example", 5}, {"https://c.example", 5}});
        std::vector<int> counts;
        for (const LocalADData& ad : ads->LocalAds()) counts.push_back(ad.count);
        EXPECT_EQ(counts, c.counts);
    }
}

class PickFirst final : public GameAdManager {
public:
    using GameAdManager::GameAdManager;
    // Fixes the choice to the first entry, so the test knows which count has to change.
    int GetLocalADID() const override { return 0; }
};

TEST_F(GameAdManagerTest, AShownHouseAdCountsDownAndAClickEndsIt) {
    DesktopAdClient& none = *Root().AddChild("Client")->AddComponent<DesktopAdClient>(DesktopAdClient::Mode::None);
    // Built without analytics, so showing and clicking a house ad must work with no reporter.
    PickFirst& house = *Root().AddChild("House")->AddComponent<PickFirst>(none, data, nullptr, nullptr);
    house.SetLocalAds({{"https://a.example", 2}, {"https://b.example", 4}});
    EXPECT_TRUE(house.ShowLocalAD());
    EXPECT_FALSE(house.ShowLocalAD()) << "one at a time";
    // The count is saved when the ad shows, not when it ends: 2 becomes 1, the refused second show
    // takes nothing, and the other entry keeps its 4.
    EXPECT_EQ(engine.Prefs().GetString(MyAdManager::LOCALADCACHED), "1\n4");
    house.OnClickLocalAD();
    // A click sets the rest to 0 instead of taking one more off.
    EXPECT_EQ(engine.Prefs().GetString(MyAdManager::LOCALADCACHED), "0\n4");
}

}  // namespace
}  // namespace tripeaks
