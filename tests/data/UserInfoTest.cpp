/*
 * Checks how the game decides its region flag: from the country code in a web service's JSON
 * answer, or from the device's own country when no usable answer comes. `Refresh` either decides
 * at once or starts a request, `Requesting` tells whether one is running, and repeated `Poll`
 * calls bring it to its end. A local loopback server plays the service, so status, body and
 * silence can be chosen for each test. The last tests run the same logic inside a scene component,
 * where engine frames do the polling and a return from pause starts a new lookup.
 */
#include "data/UserInfo.h"

#include "EngineFixture.h"
#include "LoopbackServer.h"
#include "LogCapture.h"
#include "data/CountryCode.h"
#include "data/MyString.h"
#include "data/RegionWatch.h"
#include "engine/scene/Node.h"
#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace tripeaks {
namespace {

using datatest::LoopbackServer;

// The request ends by itself (answer, error or its own time-out); this bound only
// catches one that hangs, and is far beyond any slow machine.
constexpr auto kRequestHang = std::chrono::seconds(120);

// Polls as the frame loop would until the answer is in.
void PollUntilDone(UserInfo& info) {
    // The steady clock is used because a change of the system time must neither cut the wait short
    // nor stretch it.
    const auto hang = std::chrono::steady_clock::now() + kRequestHang;
    while (info.Requesting() && std::chrono::steady_clock::now() < hang) {
        info.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A fatal assertion leaves only this function. The calling test still runs its own checks
    // afterwards.
    ASSERT_FALSE(info.Requesting()) << "the request never finished";
}

// A body passes only if it is a complete JSON object within the size and depth limits whose
// `countryCode` is a string of two ASCII letters in either case. The outer object counts as one
// level, so seven nested arrays reach the accepted depth of 8 and an eighth goes over it. The last
// case pads an otherwise good answer past `kMaxBytes`.
TEST(CountryCodeTest, AcceptsOnlyAnObjectWithATwoLetterCode) {
    struct Case {
        std::string body;
        bool accepted;
    } cases[] = {
        {R"({"countryCode":"US","city":"x"})", true},
        {R"({"status":"success","countryCode":"de"})", true},
        {R"({"countryCode":"USA"})", false},
        {R"({"countryCode":"U1"})", false},
        {R"({"countryCode":""})", false},
        {R"({"countryCode":"\u00dcS"})", false},
        {R"({"countryCode":12})", false},
        {R"({"country":"US"})", false},
        {R"(["US"])", false},
        {"\"US\"", false},
        {"<html>busy</html>", false},
        {"", false},
        {R"({"countryCode":"US")", false},
        {R"({"a":[[[[[[[1]]]]]]],"countryCode":"US"})", true},     // depth 8
        {R"({"a":[[[[[[[[1]]]]]]]],"countryCode":"US"})", false},  // depth 9
        {R"({"countryCode":"US","a":"[[[[[[[[[[[[[[[["})", true},  // brackets in a string
        {R"({"countryCode":"US","pad":")" + std::string(CountryCode::kMaxBytes, 'x') + "\"}", false},
    };
    for (const Case& c : cases) {
        std::optional<CountryCode> code = CountryCode::FromJson(c.body);
        // Only the first 80 characters go into the failure message, as one of the bodies is longer
        // than the size limit.
        EXPECT_EQ(code.has_value(), c.accepted) << c.body.substr(0, 80);
    }
}

TEST(UserInfoTest, ChineseDeviceInChinaDecidesWithoutAsking) {
    LoopbackServer server("200 OK", R"({"countryCode":"DE"})");
    UserInfo info(server.Url());
    // The mixed case shows that the codes are compared without regard to case. The server would
    // answer DE, which turns the flag off, so a true flag and an empty request list together show
    // that it was never asked.
    info.Refresh("ZH", "cn");
    EXPECT_FALSE(info.Requesting());
    EXPECT_TRUE(info.isDevelopedRegions());
    EXPECT_TRUE(server.RequestLines().empty());
}

TEST(UserInfoTest, TheAnswersCountryDecides) {
    // The device's country is chosen so that the outcome reveals its source: where answer and
    // device disagree, only one of them can give the expected flag. A bad body, an error status, a
    // redirect and an oversized body all count as failures, even when they carry a valid US code.
    struct Case {
        std::string status;
        std::string body;
        std::string deviceCountry;
        bool developed;
    } cases[] = {
        {"200 OK", R"({"countryCode":"US"})", "de", true},
        {"200 OK", R"({"countryCode":"DE"})", "us", false},
        {"200 OK", "garbage", "us", true},                     // failed: device country
        {"200 OK", "garbage", "fr", false},
        {"200 OK", R"({"countryCode":"USA"})", "us", true},
        {"500 Internal Server Error", R"({"countryCode":"US"})", "de", false},
        {"302 Found", R"({"countryCode":"US"})", "de", false},
        {"200 OK", R"({"countryCode":"US","pad":")" + std::string(20000, 'x') + "\"}", "de", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status + " " + c.body);
        LoopbackServer server(c.status, c.body);
        UserInfo info(server.Url());
        info.Refresh("en", c.deviceCountry);
        PollUntilDone(info);
        EXPECT_EQ(info.isDevelopedRegions(), c.developed);
        // The size is asserted first because the next line indexes the list. A search with `rfind`
        // from position 0 is a prefix test, and the space after the path makes sure that the path
        // ends there.
        ASSERT_EQ(server.RequestLines().size(), 1u);
        EXPECT_EQ(server.RequestLines()[0].rfind("GET /json ", 0), 0u) << server.RequestLines()[0];
    }
}

TEST(UserInfoTest, NoNetworkFallsBackToTheDeviceCountry) {
    testsupport::LogCapture log;
    for (auto [country, developed] : {std::pair{"us", true}, std::pair{"DE", false}}) {
        UserInfo info(LoopbackServer::ClosedUrl());
        // One country of each kind is tried, so a flag that merely kept its starting value of true
        // would fail for DE.
        info.Refresh("en", country);
        PollUntilDone(info);
        EXPECT_EQ(info.isDevelopedRegions(), developed) << country;
    }
    EXPECT_TRUE(log.HasInfo("The region request failed, the device country is used"));
}

TEST(UserInfoTest, ASilentServerTimesOut) {
    LoopbackServer server("200 OK", R"({"countryCode":"US"})", /*silent=*/true);
    // The short time-out keeps the test quick. The unsent answer says US, so a false flag can only
    // come from the device's country.
    UserInfo info(server.Url(), /*timeoutMs=*/200);
    info.Refresh("en", "de");
    PollUntilDone(info);
    EXPECT_FALSE(info.isDevelopedRegions());
}

TEST(UserInfoTest, ARunningRequestEndsWithItsObjectOrANewRefresh) {
    LoopbackServer server("200 OK", R"({"countryCode":"DE"})", /*silent=*/true);
    {
        UserInfo info(server.Url());
        // The silent server keeps the request pending for as long as the test needs it, so both
        // ways of ending it are reached while it is really running.
        info.Refresh("en", "us");
        ASSERT_TRUE(info.Requesting());
        info.Refresh("zh", "CN");  // decides at once and drops the running request
        EXPECT_FALSE(info.Requesting());
        info.Refresh("en", "us");
        ASSERT_TRUE(info.Requesting());
    }  // destroyed while waiting: the request is released with it
}

TEST(UserInfoTest, TheFlagKeepsItsValueUntilTheAnswerArrives) {
    LoopbackServer server("200 OK", R"({"countryCode":"DE"})");
    UserInfo info(server.Url());
    info.Refresh("en", "de");
    ASSERT_TRUE(info.Requesting());
    // The flag is true from construction. Both the device's country and the coming answer would
    // make it false, so true at this point shows that neither has been applied early.
    EXPECT_TRUE(info.isDevelopedRegions());
    PollUntilDone(info);
    EXPECT_FALSE(info.isDevelopedRegions());
}

TEST(UserInfoTest, WithoutAServiceTheDeviceCountryDecidesAtOnce) {
    // An empty address means that there is no service. `Refresh` then settles the flag before it
    // returns, with no polling needed.
    UserInfo info("");
    info.Refresh("en", "US");
    EXPECT_FALSE(info.Requesting());
    EXPECT_TRUE(info.isDevelopedRegions());
    info.Refresh("en", "GB");
    EXPECT_FALSE(info.isDevelopedRegions());
}

TEST(UserInfoTest, OnlyWebAddressesAreAsked) {
    testsupport::LogCapture log;
    // An address with another scheme starts no request. It is logged as an error and handled like
    // a failed lookup, so the device's country decides.
    UserInfo info("file:///etc/passwd");
    info.Refresh("en", "de");
    EXPECT_FALSE(info.Requesting());
    EXPECT_FALSE(info.isDevelopedRegions());
    EXPECT_TRUE(log.HasError("The region service address is not an http address"));
}

TEST(UserInfoTest, TheFirstObjectIsTheInstance) {
    // With no object alive the static query answers true, the same as a new object's starting
    // value.
    EXPECT_EQ(UserInfo::instacne, nullptr);
    EXPECT_TRUE(UserInfo::IsDevelopedRegions());
    {
        UserInfo first("");
        // A later object does not take over the instance pointer, so the static query keeps
        // following `first`. Once both are destroyed the pointer is null again and cannot dangle.
        UserInfo second("");
        EXPECT_EQ(UserInfo::instacne, &first);
        first.Refresh("en", "de");
        EXPECT_FALSE(UserInfo::IsDevelopedRegions());
    }
    EXPECT_EQ(UserInfo::instacne, nullptr);
}

TEST(UserInfoTest, TheCommandLineAddressWinsOverTheStoredOne) {
    engine::PrefStore store;
    // An empty command-line address counts as not given. The stored address is used next, and with
    // neither the result is empty.
    EXPECT_EQ(UserInfo::ServiceUrl("", store), "");
    store.SetString(MyString::GEO_URL, "http://stored.example");
    EXPECT_EQ(UserInfo::ServiceUrl("", store), "http://stored.example");
    EXPECT_EQ(UserInfo::ServiceUrl("http://given.example", store), "http://given.example");
}

// The region as the running game keeps it: looked up at start and on every return
// to the foreground, with the device's codes of that moment.
class RegionWatchTest : public testsupport::EngineFixture {
protected:
    RegionWatch& Watch(std::string url) {
        // The callback reads `locale` each time it is called, so a test can change the device's
        // codes after the component has been created.
        return *Root().AddChild("UserInfo")->AddComponent<RegionWatch>(std::move(url), [this] { return locale; });
    }
    std::pair<std::string, std::string> locale{"en", "DE"};
};

TEST_F(RegionWatchTest, TheRegionIsLookedUpAtStartAndOnEachReturnToTheForeground) {
    // Without a service each lookup decides at once, so the flag can be read without waiting. The
    // first lookup has already happened when the component is added, before a frame has run.
    RegionWatch& watch = Watch("");
    EXPECT_FALSE(watch.Region().isDevelopedRegions());
    locale = {"en", "US"};
    // Going into the background does not trigger a lookup, so the new US code stays unused until
    // the pause ends. The return then applies it inside `SetPaused(false)`, with no frame in
    // between.
    engine.SetPaused(true);
    Frames(1);
    EXPECT_FALSE(watch.Region().isDevelopedRegions());
    engine.SetPaused(false);
    EXPECT_TRUE(watch.Region().isDevelopedRegions());
    locale = {"zh", "CN"};
    Frames(1);
    EXPECT_TRUE(watch.Region().isDevelopedRegions());
    locale = {"fr", "FR"};
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_FALSE(watch.Region().isDevelopedRegions());
}

TEST_F(RegionWatchTest, TheServicesAnswerArrivesThroughTheFrames) {
    LoopbackServer server("200 OK", R"({"countryCode":"US"})");
    RegionWatch& watch = Watch(server.Url());
    const auto hang = std::chrono::steady_clock::now() + kRequestHang;
    // The test never calls `Poll` itself; running frames must be enough to finish the request. The
    // short sleep gives the server's answer time to arrive.
    while (watch.Region().Requesting() && std::chrono::steady_clock::now() < hang) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(watch.Region().Requesting()) << "the request never finished";
    EXPECT_TRUE(watch.Region().isDevelopedRegions());
}

}  // namespace
}  // namespace tripeaks
