// The stand-in ad client: without ads nothing is offered and a request is dismissed at
// once; simulated, a rewarded video shows for 2 seconds, then rewards and dismisses.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "ads/StandInAdClient.h"
#include "engine/scene/Node.h"

namespace tripeaks::test {
namespace {

class PanelAds : public testsupport::EngineFixture {
protected:
    StandInAdClient& Client(StandInAdClient::Mode mode) {
        return *Root().AddChild("Ads")->AddComponent<StandInAdClient>(mode);
    }
    int finished = 0, dismissed = 0;
};

TEST_F(PanelAds, WithoutAdsNoVideoIsOfferedAndARequestIsDismissedAtOnce) {
    StandInAdClient& ads = Client(StandInAdClient::ModeFromOption(""));
    EXPECT_FALSE(ads.IsRewardLoaded());
    ads.ShowRewardVideo([this] { ++finished; }, [this] { ++dismissed; });
    Frames(2);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(ads.Showing());
}

TEST_F(PanelAds, ASimulatedVideoShowsTwoSecondsThenRewardsAndDismisses) {
    StandInAdClient& ads = Client(StandInAdClient::ModeFromOption("simulate"));
    ASSERT_TRUE(ads.IsRewardLoaded());
    ads.ShowRewardVideo([this] { ++finished; }, [this] { ++dismissed; });
    EXPECT_TRUE(ads.Showing());
    EXPECT_FALSE(ads.IsRewardLoaded());  // one video at a time
    Seconds(1.9f);
    EXPECT_EQ(dismissed, 0);
    Seconds(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(ads.IsRewardLoaded());
}

TEST_F(PanelAds, ASkippedVideoIsDismissedWithoutItsReward) {
    StandInAdClient& ads = Client(StandInAdClient::Mode::Simulate);
    ads.ShowRewardVideo([this] { ++finished; }, [this] { ++dismissed; });
    Seconds(0.5f);
    ads.SkipVideo();
    Frames(2);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(dismissed, 1);
}

}  // namespace
}  // namespace tripeaks::test
