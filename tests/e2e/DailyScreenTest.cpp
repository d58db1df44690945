// The daily calendar in the running game: shown from the panel manager, the back key
// closing the guide and then the screen; in four languages and both orientations every
// text inside the screen, fitting, and clear of the others.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "GameRun.h"
#include "ScreenView.h"
#include "TempDir.h"
#include "daily/DailyData.h"
#include "daily/DailyCulture.h"
#include "daily/UIDailyPanel.h"
#include "engine/app/Display.h"
#include "engine/app/Screen.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewGroup.h"
#include "presentation/LanguageManager.h"
#include "ui/UIBottomPanel.h"
#include "ui/UIManager.h"

namespace tripeaks::test {
namespace {

// Parts of the screen are reached by adding to this path, such as "/Guide".
const char* const kDailyPanel = "GameScene/UI/UIManager/LayerDaily/DailyChalleng";

// A node that is not in the scene counts as not shown. The effective alpha is used because a group
// further up can hide a node without changing the node itself.
bool Shown(GameRun& run, const std::string& path) {
    engine::Node* node = run.app.GetEngine().GetScene().Root().Find(path);
    return node && engine::ViewGroup::EffectiveAlpha(*node) > 0;
}

// The new-game panel's daily button wears its red dot exactly while today's game has
// not been won.
TEST(DailyScreen, TheDailyButtonsDotShowsWhileTodayIsUnwon) {
    for (bool wonToday : {false, true}) {
        testsupport::TempDir dir;
        GameRun run(dir.Path(), 3);
        // The won day is written before the game becomes playable, and through DailyData's own
        // ToText, so the text has the form the game stores.
        if (wonToday) run.Data().SetDailyDicStr(DailyData::ToText({{kRunDailyId, DailyData::Record{kRunDailyId, true}}}));
        run.UntilPlayable();
        // The handler is called directly: this test is about the dot, not about reaching the bar
        // by touch.
        run.Scene().UI().uiBottomPanel->OnButtonClick(UIBottomPanel::newgameButton);
        run.Frames(30);
        ASSERT_EQ(run.Panels(), std::vector<std::string>{"newgame"});
        const engine::Node* dot = run.app.GetEngine().GetScene().Root().Find(
            "GameScene/UI/UIManager/LayerPanel/newgame/Window/Scroll/Content/DayGame/RedPoint");
        // Without this check a renamed or missing node would be dereferenced below.
        ASSERT_TRUE(dot);
        // Being active and being visible are both required, as a dot can be hidden either way.
        EXPECT_EQ(dot->ActiveInHierarchy() && engine::ViewGroup::EffectiveAlpha(*dot) > 0, !wonToday)
            << (wonToday ? "won today" : "not yet won");
    }
}

TEST(DailyScreen, TheBackKeyClosesTheGuideThenTheCalendar) {
    testsupport::TempDir dir;
    GameRun run(dir.Path());
    run.UntilPlayable();
    ASSERT_TRUE(UIManager::Instance());
    ASSERT_TRUE(UIManager::Instance()->HasDaily());
    UIManager::Instance()->ShowDaily();
    run.Frames(10);
    EXPECT_TRUE(Shown(run, kDailyPanel));
    // The first showing brings the guide up by itself, which gives the back key two layers to
    // close.
    EXPECT_TRUE(Shown(run, std::string(kDailyPanel) + "/Guide"));
    EXPECT_TRUE(UIManager::Instance()->WhetherWindowDisplay());

    run.Script("back\nwait 0.5\n");
    EXPECT_EQ(run.failure, "");
    // One press must take away the guide alone, so the calendar is checked as still shown before
    // the second press.
    EXPECT_TRUE(Shown(run, kDailyPanel));
    EXPECT_FALSE(Shown(run, std::string(kDailyPanel) + "/Guide"));

    run.Script("back\nwait 0.5\n");
    EXPECT_FALSE(Shown(run, kDailyPanel));
    // The manager has to report no window once the calendar is gone; it reported one while the
    // calendar was open.
    EXPECT_FALSE(UIManager::Instance()->WhetherWindowDisplay());
}

// Every shown text of the calendar lies inside the screen, fits its rectangle and keeps
// clear of every other shown text.
void ExpectTidy(GameRun& run, const std::string& where) {
    // The ASSERTs here leave this helper, not the calling test, so the caller goes on with its
    // next size or language and where tells which one failed.
    engine::Node* calendar = run.app.GetEngine().GetScene().Root().Find(kDailyPanel);
    ASSERT_TRUE(calendar) << where;
    const engine::Vec2 screen = run.app.GetDisplay().GetScreen().Size();
    std::vector<engine::Text*> all;
    calendar->GetComponentsInChildren(all);
    std::vector<const engine::Text*> shown;
    for (const engine::Text* text : all)
        if (!text->GetText().empty() && engine::ViewGroup::EffectiveAlpha(text->GetNode()) > 0) shown.push_back(text);
    // Guards against an empty pass: with few or no texts found, the loops below would have nothing
    // to complain about.
    ASSERT_GT(shown.size(), 40u) << where << ": the month's days and the titles are shown";
    constexpr float kTolerance = 1.5f;  // layer units: rounding of the laid-out lines
    for (const engine::Text* text : shown) {
        const engine::Vec2 size = engine::RectLayout::Size(text->GetNode());
        // A wrapped text grows downwards, so its height is what can overflow; an unwrapped one
        // grows sideways. A width of 100 thus accepts up to 101.5.
        if (text->Wrap()) {
            EXPECT_LE(text->PreferredHeight(), size.y + kTolerance) << where << ": " << Describe(*text) << " is cut off";
        } else {
            EXPECT_LE(text->PreferredWidth(), size.x + kTolerance) << where << ": " << Describe(*text) << " is too wide";
        }
        // The drawn area is measured here, not the rectangle, since a text can be smaller than the
        // space it was given.
        const engine::Rect ink = InkBox(*text);
        EXPECT_TRUE(ink.x >= -kTolerance && ink.y >= -kTolerance && ink.x + ink.width <= screen.x + kTolerance &&
                    ink.y + ink.height <= screen.y + kTolerance)
            << where << ": " << Describe(*text) << " leaves the screen";
    }
    // Starting j after i compares a pair once and never a text with itself: 41 texts make 820
    // pairs. No tolerance is added here, unlike in the checks above.
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(Overlap(InkBox(*shown[i]), InkBox(*shown[j])))
                << where << ": " << Describe(*shown[i]) << " overlaps " << Describe(*shown[j]);
}

// The calendar in four languages, portrait and landscape: tidy in each. With
// TRIPEAKS_DAILY_SHOTS=<folder> it also writes the pictures.
TEST(DailyScreen, TheCalendarIsTidyInFourLanguagesAndBothOrientations) {
    testsupport::TempDir dir;
    GameRun run(dir.Path());
    run.UntilPlayable();
    UIManager::Instance()->ShowDaily();
    auto* panel = run.app.GetEngine().GetScene().Root().Find(kDailyPanel)->GetComponent<UIDailyPanel>();
    ASSERT_TRUE(panel);
    const char* shots = std::getenv("TRIPEAKS_DAILY_SHOTS");
    // Without the variable this yields an empty string, so the scripts run the same steps and
    // merely lack the screenshot line.
    auto shot = [shots](const std::string& name) {
        return shots ? "screenshot " + std::string(shots) + "/" + name + ".png\n" : std::string();
    };
    // The guide opens with the first showing and would lie over the calendar, so it is pictured
    // once and closed before the texts are measured.
    run.Script("resize 1080x1920\nwait 0.5\n" + shot("daily_guide_portrait") + "back\nwait 0.5\n");
    struct Look {
        MySystemLanguage language;
        const char* code;
        const char* country;
    } looks[] = {{MySystemLanguage::English, "en", "US"},
                 {MySystemLanguage::German, "de", "DE"},
                 {MySystemLanguage::Japanese, "ja", "JP"},
                 {MySystemLanguage::Arabic, "ar", "EG"}};
    for (const Look& look : looks) {
        // The language and the calendar's culture are set separately; changing just one would test
        // a mix of the two.
        LanguageManager::Instance->UpdateLoadLanguae(look.language);
        panel->SetCulture(DailyCulture(look.code, look.country));
        // The texts get 30 frames to settle in the new language before the first measurement.
        run.Frames(30);
        const std::string name = std::string("daily_") + look.code;
        // The window is resized within one running game, so the later layouts also show that the
        // calendar adapts to a change. A picture is named like daily_de_1080x1920.png.
        for (const char* size : {"1080x1920", "1920x1080"}) {
            run.Script(std::string("resize ") + size + "\nwait 0.3\n" + shot(name + "_" + size));
            ExpectTidy(run, std::string(look.code) + " " + size);
        }
    }
}

}  // namespace
}  // namespace tripeaks::test
