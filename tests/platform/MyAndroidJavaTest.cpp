/*
 * Checks the bridge through which the game reaches the desktop: locale, links, screen size,
 * network, toasts and quitting. A DesktopActivity carries the settings and hooks a bridge works
 * with, so a test can catch an opened link in a vector or leave out the engine. The static helpers
 * take their input as arguments and need no bridge. One test works on the shared instance and
 * resets it before and after, so that its activity does not reach other tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PictureFiles.h"
#include "platform/GPSManager.h"
#include "platform/GameJava.h"
#include "platform/MyAndroidJava.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using tripeaks::DesktopActivity;
using tripeaks::MyAndroidJava;

namespace {

TEST(MyAndroidJavaTest, LanguageAndCountryFollowTheOverride) {
    DesktopActivity activity;
    activity.lang = "zh-TW";
    MyAndroidJava bridge(activity);
    EXPECT_EQ(bridge.GetLanguage(), "zh");
    EXPECT_EQ(bridge.GetCountry(), "TW");
    EXPECT_EQ(bridge.GetLanguageCountry(), "zh-TW");
}

TEST(MyAndroidJavaTest, MailLinksAreEncoded) {
    // In the body, & and = would otherwise be read as the start of another field. A space becomes
    // %20 and not +, which mail programs may show as it is. The last character is encoded byte by
    // byte from its UTF-8 form, E4 BD A0.
    EXPECT_EQ(MyAndroidJava::MailUrl("help@example.org", "Tripeaks feedback", "a&b=c\n你"),
              "mailto:help@example.org?subject=Tripeaks%20feedback&body=a%26b%3Dc%0A%E4%BD%A0");
    EXPECT_EQ(MyAndroidJava::MailUrl("", "t", ""), "mailto:?subject=t&body=");
    std::vector<std::string> opened;
    DesktopActivity activity;
    activity.openUrl = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    MyAndroidJava bridge(activity);
    // Every link leaves the game on purpose: the leaving hook hears of it before it opens.
    std::vector<std::size_t> leftBefore;
    // Notes how many links had been opened when the hook ran: 0 before the first and 1 before the
    // second. A hook called after opening would give 1 and 2.
    bridge.SetLeavingListener([&] { leftBefore.push_back(opened.size()); });
    EXPECT_TRUE(bridge.OpenEmail("a@b.c", "s", "t"));
    EXPECT_TRUE(bridge.LaunchApp("https://example.org/app"));
    testsupport::LogCapture log;
    // A package name is not a link: nothing is opened and the leaving hook stays silent, so both
    // lists keep two entries.
    EXPECT_FALSE(bridge.LaunchApp("com.example.app"));
    EXPECT_EQ(opened, (std::vector<std::string>{"mailto:a@b.c?subject=s&body=t", "https://example.org/app"}));
    EXPECT_EQ(leftBefore, (std::vector<std::size_t>{0, 1}));
    EXPECT_TRUE(log.HasError("LaunchApp: no desktop program for com.example.app"));
}

TEST(MyAndroidJavaTest, LargeScreensAreTabletsByTheirPhysicalSize) {
    struct Case {
        int width, height;
        float dpi;
        bool pad;
    };
    // The shorter side counts, in dp: pixels * 160 / dpi. So 1080 at 480 dpi is 360 dp, and 800 at
    // 213 dpi is about 601 dp. At the baseline density 479 is too small and 540 is enough, which
    // encloses the limit.
    const Case cases[] = {
        {1080, 1920, 480, false},  // a phone: 360 x 640 dp
        {1536, 2048, 320, true},   // a tablet: 768 x 1024 dp
        {800, 1280, 213, true},    // 600 x 960 dp
        {540, 960, 160, true},     // a desktop window at the baseline density
        {540, 960, 0, true},       // density unknown: taken as the baseline
        {479, 960, 160, false},
        {0, 0, 160, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyAndroidJava::IsLargeScreen(c.width, c.height, c.dpi), c.pad) << c.width << "x" << c.height;
    EXPECT_FALSE(MyAndroidJava(DesktopActivity{}).IsPad());  // headless: no screen
}

TEST(MyAndroidJavaTest, WifiIsAWirelessInterfaceThatIsUp) {
    testsupport::TempDir net;
    // Builds the layout Linux uses under /sys/class/net: a folder for each interface, a "wireless"
    // folder inside it for wireless ones, and the state in "operstate". The state ends in a
    // newline there too, so the reader has to cope with it.
    auto iface = [&](const std::string& name, bool wireless, const std::string& state) {
        std::filesystem::create_directories(net.Path() / name / (wireless ? "wireless" : "statistics"));
        platformtest::WriteAll(net.Path() / name / "operstate", state + "\n");
    };
    iface("lo", false, "unknown");
    iface("eth0", false, "up");
    iface("wlan0", true, "down");
    // eth0 is up but wired and wlan0 is wireless but down, so neither condition is enough alone.
    EXPECT_FALSE(MyAndroidJava::WifiUp(net.Path()));
    iface("wlp2s0", true, "up");
    EXPECT_TRUE(MyAndroidJava::WifiUp(net.Path()));
    // A missing folder counts as no Wi-Fi and must not throw.
    EXPECT_FALSE(MyAndroidJava::WifiUp(net.Path() / "missing"));
}

TEST(MyAndroidJavaTest, ToastsGoToTheSinkAndTheLog) {
    testsupport::LogCapture log;
    MyAndroidJava bridge(DesktopActivity{});
    bridge.ShowToastMessage("before");
    std::vector<std::string> shown;
    bridge.SetToastSink([&](const std::string& text) { shown.push_back(text); });
    bridge.ShowToastMessage("after");
    // The first toast came before the sink was set. It is not kept for later and only the log has
    // it.
    EXPECT_EQ(shown, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(log.HasInfo("Toast: before"));
    EXPECT_TRUE(log.HasInfo("Toast: after"));
}

class BridgeEngineTest : public testsupport::EngineFixture {};

TEST_F(BridgeEngineTest, HomeQuitSavesAndClosesTheGame) {
    struct Saver : engine::Component {
        bool* saved;
        explicit Saver(bool* s) : saved(s) {}
        // Once true the flag stays true, even if a call with false follows.
        void OnApplicationPause(bool paused) override { *saved = *saved || paused; }
    };
    bool saved = false;
    Root().AddChild("game")->AddComponent<Saver>(&saved);
    DesktopActivity activity;
    activity.engine = &engine;
    MyAndroidJava bridge(activity);
    bridge.HomeQuit();
    EXPECT_TRUE(saved);
    // No frame has run since HomeQuit, so the pause is delivered within the call. The quit is only
    // a request at this point.
    EXPECT_TRUE(engine.QuitRequested());
}

TEST(MyAndroidJavaTest, TheInstanceIsMadeAsTheKindAskedFor) {
    MyAndroidJava::ResetInstance();
    DesktopActivity activity;
    activity.lang = "de";
    // Installs the base kind. Asking for a GameJava below must therefore put a new object in its
    // place, built from the same activity, and references to the installed one must not be used
    // after that.
    MyAndroidJava::Install(std::make_unique<MyAndroidJava>(activity));
    tripeaks::GameJava& game = MyAndroidJava::GetInstance<tripeaks::GameJava>();
    EXPECT_EQ(game.GetLanguage(), "de");  // the activity is kept
    EXPECT_EQ(&MyAndroidJava::GetInstance(), &game);
    EXPECT_TRUE(game.AutoRotateOn());
    EXPECT_FALSE(game.IsInstallApp("com.example.app"));
    MyAndroidJava::ResetInstance();
}

TEST(MyAndroidJavaTest, TheGamesServiceAsksForItsAppAndNeverSignsIn) {
    tripeaks::GameJava bridge(DesktopActivity{});
    std::vector<std::string> shown;
    bridge.SetToastSink([&](const std::string& text) { shown.push_back(text); });
    // The brackets show that a text went through the translator before it reached the sink.
    bridge.SetTranslator([](const std::string& key) { return "[" + key + "]"; });
    auto gps = std::make_unique<tripeaks::GPSManager>(bridge);
    EXPECT_EQ(tripeaks::GPSManager::instance, gps.get());
    EXPECT_FALSE(gps->isGPSInstrall);
    EXPECT_FALSE(tripeaks::GPSManager::CanUse);
    gps->ShowAchievements();
    gps->ShowRank();
    EXPECT_EQ(shown, (std::vector<std::string>{"[安装Google Play游戏以使用成就]", "[安装Google Play游戏以使用排行榜]"}));
    int answers = 0;
    // A refusal adds 1 and a success 10, so a total of 1 means exactly one answer, and a negative
    // one. It is checked with no frame run, so Login answers before it returns.
    gps->Login([&](bool ok) { answers += ok ? 10 : 1; });
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(gps->loggedIn);
    EXPECT_FALSE(gps->authenticating);
    // The static pointer is set on construction and must be cleared on destruction, or it would
    // point to a deleted object.
    gps.reset();
    EXPECT_EQ(tripeaks::GPSManager::instance, nullptr);
}

}  // namespace
