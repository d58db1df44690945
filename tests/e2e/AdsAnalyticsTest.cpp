// Ads and analytics in the running game: an autoplayed win is recorded in the local
// analytics file only with the player's consent; with simulated ads the placeholder
// interstitial comes at a new game once three real games were played, and the banner
// raises the bottom bar; without them nothing ad-like ever shows. The usage question
// comes once, and the settings switch gives or changes its answer.

#include <gtest/gtest.h>

#include <fstream>

#include "GameRun.h"
#include "TempDir.h"
#include "ads/DesktopAdClient.h"
#include "ads/GameAdManager.h"
#include "ads/LocalAnalyticsFile.h"
#include "ads/LocalConsent.h"
#include "ads/MyAnalytics.h"
#include "flow/GameState.h"
#include "app/AdServices.h"
#include "engine/prefs/PrefStore.h"
#include "ui/UIBottomPanel.h"
#include "ui/UIManager.h"
#include "ui/UIPanelType.h"

namespace tripeaks::test {
namespace {

// Replaces the value where the name is already present, so an option the run sets by default does
// not end up in the list twice. The caller's options stay as they were, since a copy is changed.
engine::LaunchOptions WithOption(engine::LaunchOptions options, const std::string& name, const std::string& value) {
    for (auto& [key, current] : options.extra)
        if (key == name) current = value;
    if (!options.Extra(name)) options.extra.emplace_back(name, value);
    return options;
}

// Reads one JSON object per line, and a line that is not valid JSON throws and fails the test. A
// missing file gives an empty list. The ordered type keeps the keys as they were written, which
// the check of the parameter order needs.
std::vector<nlohmann::ordered_json> Recorded(const std::filesystem::path& dir) {
    std::ifstream in(dir / LocalAnalyticsFile::FileName);
    std::vector<nlohmann::ordered_json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

TEST(AdsAnalytics, WithConsentAnAutoplayedWinLeavesItsEventsInTheAnalyticsFile) {
    testsupport::TempDir dir;
    std::string strategy;
    {
        // The inner scope ends the run before its file is read, so the group has to be copied out
        // while the run still lives.
        GameRun run(WithOption(RunOptions(dir.Path(), 7, true), "--consent", "yes"));
        // rfind with position 0 can match at the start alone, so this asks whether the result
        // begins with "won ".
        ASSERT_EQ(run.Autoplay().rfind("won ", 0), 0u);
        run.Frames(10);
        strategy = run.Data().Layout_stategy();  // a new install's group, "A" or "S"
    }
    // An empty group would leave the expected event name below without its ending, so it is ruled
    // out first.
    ASSERT_EQ(strategy.size(), 1u);
    std::vector<nlohmann::ordered_json> lines = Recorded(dir.Path());
    std::vector<std::string> names;
    // Comparing the whole list also proves that the file has three records, which makes the
    // indexing of lines below valid.
    for (const auto& line : lines) names.push_back(line["event"]);
    // The group was chosen before any answer was given, so its own report was dropped.
    ASSERT_EQ(names, (std::vector<std::string>{"game-state-1", "game-state-2", "game_state_layout_stategy_" + strategy}));
    std::vector<std::string> keys;
    // The keys are compared in written order, not sorted: para_6 is expected last, after para_9. A
    // set comparison would miss a changed order.
    for (const auto& [key, value] : lines[1]["params"].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"para_1", "para_2", "para_3", "para_4", "para_5", "para_7", "para_8",
                                              "para_9", "para_6"}));
    const auto& params = lines[1]["params"];
    // Truth values are recorded as the texts "True" and "False", so a JSON boolean would not
    // match.
    EXPECT_EQ(params["para_1"], "False");  // a portrait window
    EXPECT_EQ(params["para_2"], "cardface0");
    EXPECT_EQ(params["para_4"], "bg0");
    EXPECT_EQ(params["para_5"], "winning");
    EXPECT_EQ(params["para_7"], "True");
    EXPECT_EQ(params["para_6"], "Tripeaks");
    EXPECT_EQ(lines[0]["params"]["para_1"], "True");  // sound on by default
}

TEST(AdsAnalytics, WithoutConsentTheFileIsNeverMade) {
    const char* answers[] = {"no", nullptr};  // refused, and never asked (autoplay)
    for (const char* answer : answers) {
        SCOPED_TRACE(answer ? answer : "unanswered");
        testsupport::TempDir dir;
        engine::LaunchOptions options = RunOptions(dir.Path(), 7, true);
        // The default answer is taken out first; otherwise the unanswered case would quietly run
        // with consent.
        std::erase_if(options.extra, [](const auto& option) { return option.first == "--consent"; });
        if (answer) options.extra.emplace_back("--consent", answer);
        {
            GameRun run(options);
            // The win is required here too. Without it, a missing file could just mean that the
            // game never reached the moments that are reported.
            ASSERT_EQ(run.Autoplay().rfind("won ", 0), 0u);
            run.Frames(10);
        }
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / LocalAnalyticsFile::FileName));
    }
}

TEST(AdsAnalytics, TheThirdRealGamesNewGameShowsThePlaceholderInterstitialOnlyWhenSimulated) {
    // Both cases go through the same steps in a fresh folder, so the option is the one difference
    // between them.
    for (bool simulate : {true, false}) {
        SCOPED_TRACE(simulate ? "simulate" : "none");
        testsupport::TempDir dir;
        {
            // A first run stores the count of three real games and ends with its scope; the run
            // under test then starts from the same folder and finds it there.
            GameRun first(dir.Path(), 3);
            first.UntilPlayable();
            first.Data().SetRealPlayCount(3);
        }
        GameRun run(WithOption(RunOptions(dir.Path(), 3, false), "--ads", simulate ? "simulate" : "none"));
        run.UntilPlayable();
        run.Script("wait 2\n");
        DesktopAdClient& client = run.Scene().Ads().Client();
        // The banner is checked before a new game is asked for, as it does not wait for one; the
        // interstitial comes after the tap on RandomGame.
        EXPECT_EQ(client.BannerShowing(), simulate);
        const float barY = run.Scene().UI().uiBottomPanel->GetNode().AnchoredPosition().y;
        if (simulate) {
            EXPECT_GT(barY, 0.0f) << "the bar makes room for the banner";
        } else {
            EXPECT_EQ(barY, 0.0f);
        }
        run.Scene().UI().Open(UIPanelType::newgame);
        run.Script("wait 0.5\ntap RandomGame\nwait 0.2\n");
        // A tap that found no target is reported here, before it could pass for a missing
        // interstitial, which is what the "none" case expects.
        ASSERT_TRUE(run.failure.empty()) << run.failure;
        EXPECT_EQ(client.InterstitialShowing(), simulate);
        EXPECT_EQ(run.Scene().Ads().isShowItAD(), simulate) << "the deal waits under the interstitial";
        if (simulate) {
            // The full scene path is tapped, so the touch lands on the placeholder itself and not
            // on something beneath it.
            run.Script("tap GameScene/UI/AdClient/Interstitial\nwait 0.2\n");
            ASSERT_TRUE(run.failure.empty()) << run.failure;
            EXPECT_FALSE(client.InterstitialShowing()) << "a tap closes the placeholder";
        }
    }
}

}  // namespace
}  // namespace tripeaks::test

namespace tripeaks::test {
namespace {

TEST(AdsAnalytics, TheUsageQuestionComesOnceOverAQuietTableAndItsAnswerIsKept) {
    testsupport::TempDir dir;
    engine::LaunchOptions options = RunOptions(dir.Path(), 5, false);
    // No answer may come from the options, or there would be no reason to ask.
    std::erase_if(options.extra, [](const auto& option) { return option.first == "--consent"; });
    {
        GameRun run(options);
        run.UntilPlayable(1200, false);
        // Whatever start-up shows first (the beginner's guide) is left to the player.
        for (int i = 0; i < 60 * 60 && run.Panels() != std::vector<std::string>{"confirm"}; ++i) {
            // The guide is closed when it is the one panel open. Closing panels in any other state
            // could also take away the question this loop waits for.
            if (run.Panels() == std::vector<std::string>{"noviceguide"}) run.Scene().UI().CloseAll();
            run.Frames(1);
        }
        // The loop also ends after 3600 frames without the question, so its result has to be
        // checked.
        ASSERT_EQ(run.Panels(), std::vector<std::string>{"confirm"});
        EXPECT_EQ(run.Controller().CurrentStateId(), static_cast<int>(GameState::Player));
        run.Script("wait 0.5\ntap cancel\nwait 0.5\n");
        ASSERT_TRUE(run.failure.empty()) << run.failure;
        // Refusing is stored as -1 and not as 0, which keeps it apart from an answer that was
        // never given.
        EXPECT_EQ(run.Data().Store().GetInt(LocalConsent::Key), -1);
    }
    // The options still carry no answer, so this second run can know it only from the store in the
    // shared folder.
    GameRun again(options);
    again.UntilPlayable();
    again.Script("wait 3\n");
    EXPECT_TRUE(again.Panels().empty()) << "answered once, never asked again";
}

TEST(AdsAnalytics, TheSettingsSwitchGivesAndChangesTheAnswerAndAnAnswerGivenThereIsNotAskedAgain) {
    testsupport::TempDir dir;
    engine::LaunchOptions options = RunOptions(dir.Path(), 5, false);
    std::erase_if(options.extra, [](const auto& option) { return option.first == "--consent"; });
    GameRun run(options);
    run.UntilPlayable(1200, false);
    // The reference is held across the taps, so the checks below see the running object change
    // without a restart.
    const MyAnalytics& analytics = run.Scene().Ads().Analytics();
    ASSERT_EQ(analytics.GetConsent(), MyAnalytics::Consent::Unknown);
    // Before the question comes (the guide is still up, or the table is not quiet yet).
    run.Scene().UI().CloseAll();
    run.Scene().UI().Open(UIPanelType::settings);
    const struct {
        int stored;
        MyAnalytics::Consent consent;
    } flips[] = {{1, MyAnalytics::Consent::Allowed}, {-1, MyAnalytics::Consent::Refused}};
    // The order of the table matters: the first tap turns an unknown answer into 1, and the second
    // turns that 1 into -1.
    for (const auto& flip : flips) {
        run.Script("wait 0.5\ntap usageStatistics\nwait 0.3\n");
        ASSERT_TRUE(run.failure.empty()) << run.failure;
        EXPECT_EQ(run.Data().Store().GetInt(LocalConsent::Key), flip.stored);
        EXPECT_EQ(analytics.GetConsent(), flip.consent) << "applied at once";
    }
    run.Scene().UI().CloseAll();
    run.Script("wait 4\n");
    // The last flip was a refusal, so this also shows that a stored no counts as an answer and is
    // not asked about again.
    EXPECT_TRUE(run.Panels().empty()) << "the answer from the settings stands; the question never comes";
    // Read once more after the wait, to show that nothing has overwritten the refusal meanwhile.
    EXPECT_EQ(run.Data().Store().GetInt(LocalConsent::Key), -1);
}

}  // namespace
}  // namespace tripeaks::test
