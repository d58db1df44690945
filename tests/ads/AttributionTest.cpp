/*
 * Checks how an attribution answer and two remote flags decide the user kinds, and how the
 * offerwall kind is stored and reported. One fake plays both the attribution service and the
 * remote config and keeps the callbacks it gets, so a test must start the status first and answer
 * afterwards. The first tests drive AttributionStatus directly. The later ones add
 * AttributionUtility to a node, let frames pass around the answer, and read the result from the
 * preference store and the list of sent events.
 */
#include "ads/AttributionStatus.h"
#include "ads/AttributionUtility.h"

#include "AnalyticsFixture.h"
#include "EngineFixture.h"
#include "LogCapture.h"
#include "ads/IAttributionService.h"
#include "ads/IRemoteConfig.h"

namespace tripeaks {
namespace {

// Services that answer when the test says so, as real ones answer later.
class SlowAttribution final : public IAttributionService, public IRemoteConfig {
public:
    void RequestAttribution(std::function<void(std::optional<AttributionInfo>)> done) override {
        // Kept, not called, so a test can look at the state before the answer. A second request
        // replaces the callback of the first.
        attributionDone = std::move(done);
    }
    void TrackEvent(const std::string&) override {}
    void SetDefaults(std::map<std::string, bool> values, std::function<void()> done) override {
        defaults = values;
        // The defaults are confirmed inside the call; only the attribution and the fetch wait for
        // Answer.
        done();
    }
    void Fetch(std::function<void(RemoteFetchResult)> done) override { fetchDone = std::move(done); }
    void Activate() override { ++activations; }
    // Reads only `flags`, not `defaults`: a flag that a test does not set is false.
    bool GetBool(const std::string& key) const override { return flags.count(key) ? flags.at(key) : false; }

    // Ends both waits, the attribution first. Both callbacks must have been handed over by then,
    // since calling an empty std::function throws. Each is moved out before it runs, so code
    // inside it may ask again without overwriting the function being executed, and a fetch asked
    // for by the attribution callback is still answered here.
    void Answer(std::optional<AttributionInfo> info, RemoteFetchResult fetch = {true, true, "Success", "t0"}) {
        auto done = std::move(attributionDone);
        done(std::move(info));
        auto fetched = std::move(fetchDone);
        fetched(fetch);
    }

    std::function<void(std::optional<AttributionInfo>)> attributionDone;
    std::function<void(RemoteFetchResult)> fetchDone;
    std::map<std::string, bool> defaults, flags;
    int activations = 0;
};

TEST(AttributionStatusTest, ANetworkOtherThanOrganicReplacesThePlatformAndCampaign) {
    SlowAttribution services;
    AttributionStatus status(services, services);
    status.intitializeAsync();
    // Both flags get false as their default, so no user kind comes from the remote config until
    // values are fetched.
    EXPECT_EQ(services.defaults, (std::map<std::string, bool>{{"fromIAAAD", false}, {"fromIAPAD", false}}));
    EXPECT_FALSE(status.Completed());
    services.Answer(AttributionInfo{"Mistplay", "spring IAP"});
    EXPECT_TRUE(status.Completed());
    EXPECT_EQ(status.getPlatform(), "Mistplay");
    EXPECT_TRUE(status.isOfferWallUser());
    EXPECT_TRUE(status.isIAPUser());
    EXPECT_TRUE(status.isIAAUser());
    // A successful fetch activates the fetched values exactly once; the failed fetch further down
    // leaves this at 0.
    EXPECT_EQ(services.activations, 1);
}

TEST(AttributionStatusTest, UserKindsFollowTheCampaignAndTheRemoteFlags) {
    struct Case {
        const char* network;
        const char* campaign;
        bool fromIAP, fromIAA;
        bool offerwall, iap, iaa;
    };
    // The campaign decides by its exact text: "Winter IAP" gives IAP and IAA, while "WinterIAP",
    // without the space, gives IAA only. For Organic the campaign has no effect, yet the last row
    // shows that the remote flags still make such a user both kinds.
    const Case cases[] = {
        {"Organic", "ignored", false, false, false, false, false},
        {"Tapjoy", "", false, false, true, false, false},
        {"tapjoy", "", false, false, false, false, false},  // the names are exact
        {"Google Ads", "Winter IAP", false, false, false, true, true},
        {"Google Ads", "WinterIAP", false, false, false, false, true},
        {"Organic", "", true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.network) + "/" + c.campaign);
        // New services and a new status for each row, so no callback, flag or earlier answer
        // carries over.
        SlowAttribution services;
        services.flags = {{"fromIAPAD", c.fromIAP}, {"fromIAAAD", c.fromIAA}};
        AttributionStatus status(services, services);
        status.intitializeAsync();
        services.Answer(AttributionInfo{c.network, c.campaign});
        EXPECT_EQ(status.isOfferWallUser(), c.offerwall);
        EXPECT_EQ(status.isIAPUser(), c.iap);
        EXPECT_EQ(status.isIAAUser(), c.iaa);
    }
}

TEST(AttributionStatusTest, AFailedFetchIsLoggedAndStillEndsTheUpdate) {
    testsupport::LogCapture log;
    SlowAttribution services;
    AttributionStatus status(services, services);
    status.intitializeAsync();
    // The fetch finished (first value) without success (second value). That must log the status
    // text and skip the activation, but still complete, or whoever waits for the status would wait
    // forever.
    services.Answer(std::nullopt, {true, false, "Failure", ""});
    EXPECT_TRUE(log.HasError("FetchComplete was unsuccessful\nLastFetchStatus: Failure"));
    EXPECT_EQ(services.activations, 0);
    EXPECT_TRUE(status.Completed());

    // Reuses the same services: the first Answer has used up its callbacks, and this start hands
    // over new ones. This time the fetch reports that it has not even finished, which has its own
    // message, and without attribution info the platform stays "Organic".
    AttributionStatus unfinished(services, services);
    unfinished.intitializeAsync();
    services.Answer(std::nullopt, {false, false, "", ""});
    EXPECT_TRUE(log.HasError("Retrieval hasn't finished."));
    EXPECT_EQ(unfinished.getPlatform(), "Organic");
}

class AttributionUtilityTest : public testsupport::EngineFixture {
protected:
    // Adds another utility and runs one frame so that it has started and asked before the test
    // calls Answer. `utility` points to the newest one; those from earlier calls stay in the tree.
    void StartOn(bool device) {
        utility = Root().AddChild("Attribution")->AddComponent<AttributionUtility>(services, services, analytics,
                                                                                    store, device);
        Frames(1);
    }
    engine::PrefStore store;
    engine::Time time;
    SlowAttribution services;
    SentEvents sent;
    // Must stay declared below `sent` and `time`, because members are built in declaration order
    // and this one is built from both.
    MyAnalytics analytics{sent, time};
    AttributionUtility* utility = nullptr;
};

// With nothing stored, the status is reported as "offerwall_attribution" with yes or no, not as a
// change. The two frames before SetReady show that the utility holds back its end, even with the
// answer there, until analytics is ready.
TEST_F(AttributionUtilityTest, AFirstLaunchStoresTheOfferwallFlagAndReportsIt) {
    analytics.SetConsent(MyAnalytics::Consent::Allowed);
    StartOn(true);
    services.Answer(AttributionInfo{"Tyrads", ""});
    Frames(2);
    EXPECT_FALSE(utility->Done()) << "waits for the analytics service";
    analytics.SetReady();
    Frames(2);
    ASSERT_TRUE(utility->Done());
    EXPECT_EQ(store.GetInt(AttributionUtility::IsOfferwallUser), 1);
    EXPECT_EQ(sent.Names(), (std::vector<std::string>{"attribution_platform", "offerwall_attribution"}));
    EXPECT_EQ(sent.sent[0].params, (AnalyticsParams{{"para_1", "Tyrads"}}));
    EXPECT_EQ(sent.sent[1].params, (AnalyticsParams{{"para_1", "yes"}}));
}

TEST_F(AttributionUtilityTest, TheSameStatusLaterSendsNothingAndAChangeIsReported) {
    struct Case {
        int stored;
        const char* network;
        int expected;
        std::vector<std::string> events;
    };
    // The stored number is 1 for an offerwall user, -1 for any other and 0 for not stored yet.
    // Stored -1 with "Playio" becomes 1 and reports a change; stored -1 with "Organic" stays -1
    // and sends only the platform.
    const Case cases[] = {
        {-1, "Organic", -1, {"attribution_platform"}},
        {-1, "Playio", 1, {"attribution_platform", "offerwall_attribution_changed"}},
        {1, "Organic", -1, {"attribution_platform", "offerwall_attribution_changed"}},
        {0, "Organic", -1, {"attribution_platform", "offerwall_attribution"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " " + c.network);
        sent.sent.clear();
        // Set before the utility starts; otherwise the result of the previous row would be the
        // value to compare with.
        store.SetInt(AttributionUtility::IsOfferwallUser, c.stored);
        analytics.SetConsent(MyAnalytics::Consent::Allowed);
        analytics.SetReady();
        StartOn(true);
        services.Answer(AttributionInfo{c.network, ""});
        Frames(2);
        EXPECT_EQ(store.GetInt(AttributionUtility::IsOfferwallUser), c.expected);
        EXPECT_EQ(sent.Names(), c.events);
        if (sent.sent.size() == 2) {
            // The only row with 0 ends as Organic, so its word is "no"; the first "yes" is covered
            // by the test above. For the others the new value tells the direction: -1 to 1 is
            // "no2yes", 1 to -1 is "yes2no".
            const char* word = c.stored == 0 ? "no" : (c.expected > 0 ? "no2yes" : "yes2no");
            EXPECT_EQ(sent.sent[1].params, (AnalyticsParams{{"para_1", word}}));
        }
    }
}

// Consent and readiness are both given, so the empty event list can only come from `device` being
// false. The flag is still stored, as -1 for no attribution, and the utility still finishes.
TEST_F(AttributionUtilityTest, TheDesktopKeepsTheFlagButSendsNoAttributionEvents) {
    analytics.SetConsent(MyAnalytics::Consent::Allowed);
    analytics.SetReady();
    StartOn(false);
    services.Answer(std::nullopt);
    Frames(2);
    EXPECT_TRUE(utility->Done());
    EXPECT_EQ(store.GetInt(AttributionUtility::IsOfferwallUser), -1);
    EXPECT_TRUE(sent.sent.empty());
}

}  // namespace
}  // namespace tripeaks
