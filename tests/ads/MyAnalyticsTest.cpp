/*
 * Checks which events the reporter sends, with which parameters, and when it holds them back or
 * drops them. The fixture's player data are attached to the reporter, so a test sets the data
 * first and then logs a win, a loss or an ad. An event first needs consent, then waits in a queue
 * until the service is ready, and then reaches the service. Win counts take a second path: storing
 * one in the player data can send a milestone token to the attribution service.
 */
#include "ads/MyAnalytics.h"

#include "AnalyticsFixture.h"
#include "LogCapture.h"
#include "ads/IAttributionService.h"
#include "data/MyString.h"
#include "data/Utility.h"

namespace tripeaks {
namespace {

using namespace std::chrono_literals;

// Keeps the order of the list, because the comparisons in these tests depend on order as well as
// content.
AnalyticsParams Params(std::initializer_list<std::pair<const char*, const char*>> list) {
    AnalyticsParams params;
    for (const auto& [name, value] : list) params.emplace_back(name, value);
    return params;
}

class MyAnalyticsTest : public AnalyticsFixture {};

TEST_F(MyAnalyticsTest, AWinSendsBothGameStateEventsWithTheirParametersInOrder) {
    Ready();
    data.SetSettingSoundControl(false);
    data.SetSettingLeftHandMode(true);
    data.SetSettingCardFront(2);
    data.SetSettingCardBack(6);  // the own picture after six built-in backs
    data.SetSettingBG(3);
    data.SetMode(DataManager::GameMode::Daily);
    data.SetGameDifficult(1);
    data.SetUndoCount(4);
    data.SetHintCount(2);
    analytics.SetLandscapeSource([] { return true; });

    analytics.OnWinEvent();

    ASSERT_EQ(service.Names(), (std::vector<std::string>{"game-state-1", "game-state-2"}));
    EXPECT_EQ(service.sent[0].params, Params({{"para_1", "False"},
                                               {"para_2", "False"},
                                               {"para_3", "True"},
                                               {"para_4", "True"},
                                               {"para_5", "True"}}));
    // The list is in sending order, not sorted: para_6 comes last, after para_9.
    EXPECT_EQ(service.sent[1].params, Params({{"para_1", "True"},
                                               {"para_2", "cardface2"},
                                               {"para_3", "userdefined_backcard"},
                                               {"para_4", "bg3"},
                                               {"para_5", "daily"},
                                               {"para_7", "True"},
                                               {"para_8", "4"},
                                               {"para_9", "2"},
                                               {"para_6", "AirPlane"}}));
}

TEST_F(MyAnalyticsTest, TheOwnPictureIsNamedAfterTheBuiltInCountItIsGiven) {
    Ready();
    // With these counts card back 6 is a built-in one and is sent as "cardback6"; without them,
    // the test above gets "userdefined_backcard" for the same number. Background 8 lies past the
    // built-in ones and is sent as the player's own.
    analytics.SetThemeCounts([] { return 8; }, [] { return 7; });
    data.SetSettingBG(8);
    data.SetSettingCardBack(6);
    analytics.OnLoseEvent();
    ASSERT_EQ(service.sent.size(), 2u);
    const AnalyticsParams& params = service.sent[1].params;
    EXPECT_EQ(params[2], (std::pair<std::string, std::string>{"para_3", "cardback6"}));
    EXPECT_EQ(params[3], (std::pair<std::string, std::string>{"para_4", "userdefined-background"}));
    // The loss has "False" where the win above has "True". It is at index 5 because para_7 follows
    // para_5.
    EXPECT_EQ(params[5], (std::pair<std::string, std::string>{"para_7", "False"}));
}

TEST_F(MyAnalyticsTest, TheLayoutStrategyEventFollowsOnlyForAOneCharacterStrategy) {
    struct Case {
        const char* strategy;
        std::vector<std::string> names;
    };
    // Only the length counts: "A" adds a third event with the strategy in its name, while "A_old"
    // and an empty strategy add none. The third event repeats the parameters of game-state-2.
    const Case cases[] = {
        {"A", {"game-state-1", "game-state-2", "game_state_layout_stategy_A"}},
        {"A_old", {"game-state-1", "game-state-2"}},
        {"", {"game-state-1", "game-state-2"}},
    };
    Ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strategy);
        service.sent.clear();
        data.SetLayout_stategy(c.strategy);
        analytics.OnWinEvent();
        EXPECT_EQ(service.Names(), c.names);
        if (c.names.size() == 3) {
            EXPECT_EQ(service.sent[2].params, service.sent[1].params);
        }
    }
}

TEST_F(MyAnalyticsTest, AnInterstitialReportsItsKindTheLaunchDayAndTheWins) {
    Ready();
    // 50 hours are two days and two hours, reported as day "2".
    data.SetFirstInTime(Utility::DateTime2Str(time.Now() - 50h));
    data.SetRealWinCount(7);
    data.SetLayout_stategy("S");
    analytics.InterAdShow(MyAnalytics::InterAdType::come_back);
    analytics.RewardAdShow();
    // The one-character strategy adds an event of its own after "inter_show". The rewarded video
    // has no kind to report, so its parameters start at para_2.
    ASSERT_EQ(service.Names(), (std::vector<std::string>{"inter_show", "inter_play_experiment_layout_stategy_S",
                                                         "reward_show"}));
    EXPECT_EQ(service.sent[0].params, Params({{"para_1", "come_back"}, {"para_2", "2"}, {"para_3", "7"}}));
    EXPECT_EQ(service.sent[2].params, Params({{"para_2", "2"}, {"para_3", "7"}}));
}

TEST_F(MyAnalyticsTest, TheStrategyChoiceIsReportedOnlyForOneCharacter) {
    Ready();
    analytics.ExperimentLayoutStategy("A");
    analytics.ExperimentLayoutStategy("A_old");
    EXPECT_EQ(service.Names(), (std::vector<std::string>{"experiment_layout_stategy_A"}));
    EXPECT_TRUE(service.sent[0].params.empty());
}

TEST_F(MyAnalyticsTest, EventsWaitForTheServiceWithTheParametersTheyHadWhenLogged) {
    analytics.SetConsent(MyAnalytics::Consent::Allowed);
    data.SetSettingSoundControl(true);
    // Its parameters are fixed now, with the sound on. The change below comes before the sending,
    // yet "True" must arrive.
    analytics.OnWinEvent();
    data.SetSettingSoundControl(false);
    // Flushing before the service is ready sends nothing and must leave both events of the win in
    // the queue.
    analytics.Flush();
    EXPECT_TRUE(service.sent.empty());
    EXPECT_EQ(analytics.Waiting(), 2u);

    analytics.SetReady();
    analytics.Flush();
    ASSERT_EQ(service.sent.size(), 2u);
    EXPECT_EQ(service.sent[0].params[0].second, "True");
    EXPECT_EQ(analytics.Waiting(), 0u);
}

TEST_F(MyAnalyticsTest, AFullQueueDropsTheOldestEventWithALogLine) {
    testsupport::LogCapture log;
    analytics.SetConsent(MyAnalytics::Consent::Allowed);
    // The `<=` logs one event more than fits, e0 up to the one numbered QueueLimit. So exactly e0
    // falls out, and the newest event is kept.
    for (std::size_t i = 0; i <= MyAnalytics::QueueLimit; ++i) analytics.AnalyticsLog("e" + std::to_string(i));
    EXPECT_EQ(analytics.Waiting(), MyAnalytics::QueueLimit);
    EXPECT_TRUE(log.HasError("Analytics queue full, dropped e0"));
    analytics.SetReady();
    analytics.Flush();
    ASSERT_EQ(service.sent.size(), MyAnalytics::QueueLimit);
    EXPECT_EQ(service.sent.front().name, "e1");
    EXPECT_EQ(service.sent.back().name, "e" + std::to_string(MyAnalytics::QueueLimit));
}

TEST_F(MyAnalyticsTest, NothingIsRecordedBeforeConsentOrAfterANo) {
    analytics.SetReady();
    analytics.OnWinEvent();
    EXPECT_TRUE(service.sent.empty());
    // Without consent an event is not even queued, so a later yes cannot send what happened before
    // it. At the end only "reward_show" arrives, and it does so without a Flush.
    EXPECT_EQ(analytics.Waiting(), 0u);

    analytics.SetConsent(MyAnalytics::Consent::Refused);
    analytics.OnWinEvent();
    analytics.InterAdShow(MyAnalytics::InterAdType::new_game);
    analytics.Flush();
    EXPECT_TRUE(service.sent.empty());

    analytics.SetConsent(MyAnalytics::Consent::Allowed);
    analytics.RewardAdShow();
    EXPECT_EQ(service.Names(), (std::vector<std::string>{"reward_show"}));
}

TEST_F(MyAnalyticsTest, ARefusalDropsWhatStillWaits) {
    analytics.SetConsent(MyAnalytics::Consent::Allowed);
    analytics.OnWinEvent();
    // Comes while the two events of the win still wait, and must empty the queue; otherwise
    // SetReady and Flush would send them against the refusal.
    analytics.SetConsent(MyAnalytics::Consent::Refused);
    analytics.SetReady();
    analytics.Flush();
    EXPECT_TRUE(service.sent.empty());
}

class TrackedTokens final : public IAttributionService {
public:
    // Answers at once with no info, as these tests look only at the tracked tokens.
    void RequestAttribution(std::function<void(std::optional<AttributionInfo>)> done) override { done(std::nullopt); }
    void TrackEvent(const std::string& token) override { tokens.push_back(token); }
    std::vector<std::string> tokens;
};

TEST_F(MyAnalyticsTest, EachMilestoneIsTrackedOnceWhenTheStoredWinCountReachesIt) {
    TrackedTokens attribution;
    analytics.AttachAttribution(&attribution);
    Ready();
    // Stores every count in turn, as winning game after game would, so each milestone is met
    // exactly. The data report the new count to analytics, which passes the token on.
    for (int wins = 1; wins <= 600; ++wins) data.SetRealWinCount(wins);
    data.SetRealWinCount(600);
    EXPECT_EQ(attribution.tokens,
              (std::vector<std::string>{"win010", "win020", "win050", "win120", "win250", "win500"}));

    attribution.tokens.clear();
    // Going from 600 back to 10 counts as reaching 10 again: what matters is that the stored count
    // changes to a milestone, not whether its token was sent before.
    data.SetRealWinCount(10);
    data.SetRealWinCount(10);  // stored again, no new count
    data.SetRealWinCount(11);
    EXPECT_EQ(attribution.tokens, (std::vector<std::string>{"win010"}));
}

TEST_F(MyAnalyticsTest, MilestonesNeedConsentToo) {
    TrackedTokens attribution;
    analytics.AttachAttribution(&attribution);
    // The service is ready and the attribution attached, so only the missing consent keeps back
    // the token for 10 wins.
    analytics.SetReady();
    data.SetRealWinCount(10);
    EXPECT_TRUE(attribution.tokens.empty());
}

TEST_F(MyAnalyticsTest, TheDebugEchoLogsEveryEventWithItsParameters) {
    testsupport::LogCapture log;
    // The echo needs neither consent nor a ready service: this test gives neither, and the line is
    // still logged.
    analytics.SetDebugEcho(true);
    analytics.AnalyticsLog("reward_show", Params({{"para_2", "0"}, {"para_3", "1"}}));
    EXPECT_TRUE(log.HasInfo("AnalyticsDebug reward_show para_2=0 para_3=1"));
}

}  // namespace
}  // namespace tripeaks
