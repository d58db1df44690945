// The settings and the statistics in the running game, through the real buttons: the
// way from a fresh start to the statistics and a won game in them, the sound switched
// off and still off after a restart, the orientation lock kept over a restart and
// released, left-handed play mirroring the table in both orientations, the win
// animation and the automatic hints switched off, and the back key closing the panels.

#include <gtest/gtest.h>

#include "GameRun.h"
#include "TempDir.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioDevice.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/MyAndroidJava.h"
#include "rules/GameHints.h"
#include "ui/OutgoingLinks.h"
#include "ui/UIManager.h"
#include "ui/UISettingsPanel.h"
#include "ui/UIStatisticPanel.h"

namespace tripeaks::test {
namespace {


// Opens the settings with the bar's button as a player does.
const char* kOpenSettings = "tap setting\nwait 0.5\n";

bool SwitchOn(GameRun& run, const std::string& name) {
    auto* panel = run.Scene().UI().GetPanel<UISettingsPanel>(UIPanelType::settings);
    return panel && panel->toggleDic.count(name) && panel->toggleDic.at(name)->IsOn();
}

std::string WonLabel(GameRun& run, int layout) {
    auto* panel = run.Scene().UI().GetPanel<UIStatisticPanel>(UIPanelType::statistics);
    if (!panel || !panel->Ready()) return "<no panel>";
    return panel->wonTexts[static_cast<std::size_t>(layout)]->GetText();
}

TEST(SettingsFlow, FromAFreshStartTheSettingsLeadToTheStatisticsAndAWinShowsInThem) {
    testsupport::TempDir dir;
    {
        GameRun run(dir.Path(), 7);
        run.UntilPlayable();
        run.Script(kOpenSettings);
        ASSERT_TRUE(run.failure.empty()) << run.failure;
        EXPECT_EQ(run.Panels(), std::vector<std::string>{"settings"});
        run.Script("tap statistics\nwait 0.5\n");
        ASSERT_TRUE(run.failure.empty()) << run.failure;
        EXPECT_EQ(run.Panels(), (std::vector<std::string>{"settings", "statistics"}));
        EXPECT_EQ(WonLabel(run, 0), "0(0.00%)");
        // The back key closes them one by one.
        run.Script("back\nwait 0.5\n");
        EXPECT_EQ(run.Panels(), std::vector<std::string>{"settings"});
        run.Script("back\nwait 0.5\n");
        EXPECT_TRUE(run.Panels().empty());
    }
    GameRun run(dir.Path(), 7, true);
    ASSERT_EQ(run.State()["gameLayout"].get<int>(), 0);
    ASSERT_EQ(run.Autoplay().rfind("won ", 0), 0u);
    // The celebration plays before the results.
    for (int i = 0; i < 60 * 60 && run.Panels() != std::vector<std::string>{"win"}; ++i) run.Frames(1);
    ASSERT_EQ(run.Panels(), std::vector<std::string>{"win"});
    // The first real win: collecting leads to the new-game panel and the statistics tip.
    run.Script("wait 1\ntap CollectButton\nwait 2\n");
    ASSERT_TRUE(run.failure.empty()) << run.failure;
    ASSERT_EQ(run.Panels(), (std::vector<std::string>{"newgame", "statisticstip"}));
    EXPECT_TRUE(run.Data().OpenedStatistic());
    run.Script("tap try\nwait 0.5\n");
    ASSERT_TRUE(run.failure.empty()) << run.failure;
    EXPECT_EQ(run.Panels(), (std::vector<std::string>{"newgame", "statistics"}));
    EXPECT_EQ(WonLabel(run, 0), "1(100.00%)");
}

TEST(SettingsFlow, SoundSwitchedOffThroughTheButtonsIsStillOffAfterARestart) {
    testsupport::TempDir dir;
    {
        GameRun run(dir.Path(), 7);
        run.UntilPlayable();
        ASSERT_FLOAT_EQ(run.app.GetEngine().Audio().MasterVolume(), 1.0f);
        run.Script(std::string(kOpenSettings) + "tap sound\nwait 0.3\n");
        ASSERT_TRUE(run.failure.empty()) << run.failure;
        EXPECT_FALSE(SwitchOn(run, "sound"));
        EXPECT_FLOAT_EQ(run.app.GetEngine().Audio().MasterVolume(), 0.0f);
        run.Close();
    }
    GameRun run(dir.Path(), 7);
    run.UntilPlayable();
    EXPECT_FALSE(run.Data().SettingSoundControl());
    EXPECT_FLOAT_EQ(run.app.GetEngine().Audio().MasterVolume(), 0.0f);
    run.Script(kOpenSettings);
    EXPECT_FALSE(SwitchOn(run, "sound"));
}

TEST(SettingsFlow, TheOrientationLockKeepsLandscapeOverARestartAndUnlockingLetsTheScreenTurn) {
    testsupport::TempDir dir;
    {
        GameRun run(dir.Path(), 7);
        run.UntilPlayable();
        run.Script("resize 960x540\nwait 1\n");
        // Landscape: the bar's buttons ride in the side menu.
        run.Script("tap setting\nwait 0.5\ntap lockOrientation\nwait 0.3\n");
        ASSERT_TRUE(run.failure.empty()) << run.failure;
        EXPECT_TRUE(run.Data().SettingLockOrientation());
        EXPECT_EQ(run.Data().SettingOrientation(), 3);
        EXPECT_FALSE(engine::Screen::Instance()->AutoRotate());
        run.Close();
    }
    GameRun run(dir.Path(), 7);  // starts in a portrait window
    run.UntilPlayable();
    engine::Screen* screen = engine::Screen::Instance();
    EXPECT_EQ(screen->Orientation(), engine::ScreenOrientation::Landscape);
    EXPECT_FALSE(screen->AutoRotate());
    run.Script("tap setting\nwait 0.5\n");
    ASSERT_TRUE(SwitchOn(run, "lockOrientation"));
    run.Script("tap lockOrientation\nwait 0.3\n");
    EXPECT_FALSE(run.Data().SettingLockOrientation());
    EXPECT_TRUE(screen->AutoRotate());
}

TEST(SettingsFlow, LeftHandedPlayMirrorsTheStockAndTheWasteAtOnceInBothOrientations) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 7);
    run.UntilPlayable();
    // The stock's top card across the screen, 0 at the left edge and 1 at the right.
    auto stockX = [&] {
        return engine::RectLayout::ScreenCenter(run.GetGame().SH().Peek()->GetNode()).x /
               static_cast<float>(engine::Screen::Instance()->Width());
    };
    struct Case {
        const char* resize;
        int rightLayout, leftLayout;
    };
    const Case cases[] = {{"resize 540x960", 0, 1}, {"resize 960x540", 2, 3}};
    for (const Case& c : cases) {
        run.Script(std::string(c.resize) + "\nwait 1\n");
        ASSERT_EQ(run.State()["layout"].get<int>(), c.rightLayout);
        const float before = stockX();
        run.Script(std::string(kOpenSettings) + "tap leftHand\nwait 1\n");
        ASSERT_TRUE(run.failure.empty()) << c.resize << ": " << run.failure;
        EXPECT_EQ(run.State()["layout"].get<int>(), c.leftLayout) << c.resize;
        // The stock moves to the other side of the table.
        EXPECT_NEAR(stockX(), 1.0f - before, 0.02f) << c.resize;
        run.Script("tap leftHand\nwait 1\nback\nwait 0.5\n");
        EXPECT_EQ(run.State()["layout"].get<int>(), c.rightLayout) << c.resize;
        EXPECT_NEAR(stockX(), before, 0.02f) << c.resize;
        EXPECT_TRUE(run.Panels().empty()) << c.resize;
    }
}

TEST(SettingsFlow, WithTheWinAnimationOffAWinGoesStraightToTheResults) {
    // Frames from the reported win to the results, with the celebration and without.
    int frames[2] = {0, 0};
    for (bool animation : {true, false}) {
        testsupport::TempDir dir;
        {
            GameRun run(dir.Path(), 7);
            run.UntilPlayable();
            if (!animation) run.Script(std::string(kOpenSettings) + "tap winAni\nwait 0.3\n");
            ASSERT_TRUE(run.failure.empty()) << run.failure;
            EXPECT_EQ(run.Data().SettingWinAnimation(), animation);
            run.Close();
        }
        GameRun run(dir.Path(), 7, true);
        ASSERT_EQ(run.Autoplay().rfind("won ", 0), 0u);
        int& waited = frames[animation ? 0 : 1];
        for (; waited < 60 * 60 && run.Panels() != std::vector<std::string>{"win"}; ++waited) run.Frames(1);
        EXPECT_EQ(run.Panels(), std::vector<std::string>{"win"});
    }
    // The celebration takes seconds before the results; without it they follow the entrance.
    EXPECT_GT(frames[0], frames[1] + 60) << frames[0] << " frames with the celebration, " << frames[1] << " without";
}

TEST(SettingsFlow, ThePrivacyPolicyOpensInTheBrowserAsALeaveOnPurpose) {
    testsupport::TempDir dir;
    std::vector<std::string> events;
    DesktopActivity activity;
    activity.openUrl = [&](const std::string& url) {
        events.push_back("open " + url);
        return true;
    };
    MyAndroidJava::Install(std::make_unique<MyAndroidJava>(activity));
    {
        GameRun run(dir.Path(), 7);
        run.UntilPlayable();
        // In place of the ad placements' listener, which the scene set.
        MyAndroidJava::GetInstance().SetLeavingListener([&] { events.push_back("leaving"); });
        OutgoingLinks links;  // a build with the policy's address
        links.privacyPolicy = "https://tripeaks.test/privacy";
        run.Scene().UI().SetLinks(links);
        run.Script(std::string(kOpenSettings) + "tap privacyPolicy\nwait 0.3\n");
        EXPECT_TRUE(run.failure.empty()) << run.failure;
        EXPECT_EQ(events, (std::vector<std::string>{"leaving", "open " + run.Scene().UI().Context().privacyPolicy}));
        EXPECT_EQ(run.Panels(), std::vector<std::string>{"settings"});
    }
    MyAndroidJava::ResetInstance();
}

TEST(SettingsFlow, WithAutomaticHintsOffTheIdleTableShowsNoHint) {
    for (bool hints : {true, false}) {
        testsupport::TempDir dir;
        GameRun run(dir.Path(), 7);
        run.UntilPlayable();
        run.Data().SetFirstRoundAutoHint(false);  // the very first deal hints on its own
        if (!hints) run.Script(std::string(kOpenSettings) + "tap autoHint\nwait 0.3\nback\nwait 0.5\n");
        ASSERT_TRUE(run.failure.empty()) << run.failure;
        ASSERT_TRUE(run.Panels().empty());
        EXPECT_EQ(run.Data().SettingAutoHint(), hints);
        run.GetGame().Hints().SetAutoHintTimer(0);
        run.Script("wait " + std::to_string(GameHints::kSettingEnd + 1) + "\n");
        EXPECT_EQ(run.GetGame().Hints().AutoHintTimer() == GameHints::kFired, hints);
    }
}

}  // namespace
}  // namespace tripeaks::test
