// Tab through every panel of the running game: the walk reaches each control a tap
// reaches, in reading order (rows mirrored in Arabic, a side bar read whole), never one
// a tap cannot reach (a theme under its lock cover, a calendar under its guide, the
// backdrop behind a dialog), and comes round; Enter on the theme panel's controls does
// what their taps do, a locked theme asking for its price.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "GameRun.h"
#include "TempDir.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ViewGroup.h"
#include "ui/UIKeyFocus.h"
#include "ui/UIManager.h"

namespace tripeaks::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// One panel: how it comes to the front, the controls it must offer as rows in reading
// order for a left-to-right language (each the end of a path under the front layer),
// paths (whole, under the front layer) Tab must never reach, and the rows a right-to-left
// language lays out from the right (the grids, the theme tabs): their order is read the
// same in both directions.
struct PanelCase {
    const char* name;
    std::function<void(GameRun&)> open;
    Rows rows;
    std::vector<std::string> unreachable;
    std::set<std::size_t> mirroredRows = {};
};

void OpenPanel(GameRun& run, UIPanelType type) {
    run.Scene().UI().Open(type);
    run.Frames(40);
}

void OpenDaily(GameRun& run) {
    ASSERT_TRUE(UIManager::Instance() && UIManager::Instance()->HasDaily());
    UIManager::Instance()->ShowDaily();
    run.Frames(40);
}

const PanelCase kSettings{"settings",
                          [](GameRun& run) { OpenPanel(run, UIPanelType::settings); },
                          {{"Window/CloseButton"},
                           {"Switches/sound"},
                           {"Switches/lockOrientation"},
                           {"Switches/showWinnable"},
                           {"Entries/difficulty", "Entries/statistics"},
                           {"Entries/rule", "Entries/exportProgress"},
                           {"Entries/importProgress"}},
                          {},
                          {4, 5, 6}};
// In landscape the switches and the entries stand in two columns, each read whole.
const PanelCase kSettingsLandscape{"settings",
                                   [](GameRun& run) { OpenPanel(run, UIPanelType::settings); },
                                   {{"Window/CloseButton"},
                                    {"Switches/sound"},
                                    {"Switches/usageStatistics"},
                                    {"Switches/showWinnable"},
                                    {"Entries/difficulty"},
                                    {"Entries/importProgress"}},
                                   {}};
const PanelCase kStatistics{"statistics",
                            [](GameRun& run) { OpenPanel(run, UIPanelType::statistics); },
                            {{"Window/CloseButton"}, {"Window/reset"}},
                            {}};
// A new player owns the first background; the second to the fourth wear their price.
const char* const kLockedBackground = "Window/Pages/Page0/Scroll/Content/bg1";
const PanelCase kThemes{"themes",
                        [](GameRun& run) { OpenPanel(run, UIPanelType::theme); },
                        {{"Window/CloseButton"},
                         {"Tabs/Tab0", "Tabs/Tab1", "Tabs/Tab2"},
                         {"Content/bg0", "bg1/Lock", "bg2/Lock", "bg3/Lock"},
                         {"Content/bg4", "Content/bg5", "Content/addBackground"}},
                        {kLockedBackground, "Window/Pages/Page0/Scroll/Content/bg2"},
                        {1, 2, 3}};
// In landscape the tabs stand in a bar at the left, read whole before the page.
const PanelCase kThemesLandscape{
    "themes",
    [](GameRun& run) { OpenPanel(run, UIPanelType::theme); },
    {{"Window/CloseButton"},
     {"TabsLan/Tab0"},
     {"TabsLan/Tab1"},
     {"TabsLan/Tab2"},
     {"Content/bg0", "bg1/Lock", "bg2/Lock", "bg3/Lock", "Content/bg4", "Content/bg5"},
     {"Content/addBackground"}},
    {kLockedBackground}};
const PanelCase kNewGame{"new game",
                         [](GameRun& run) { OpenPanel(run, UIPanelType::newgame); },
                         {{"Window/CloseButton"}, {"WinGame"}, {"RandomGame"}, {"RePlayGame"}, {"DayGame"}},
                         {}};
const PanelCase kStuck{"stuck game",
                       [](GameRun& run) { OpenPanel(run, UIPanelType::hintnewgame); },
                       {{"Window/CloseButton"}, {"WinGame"}, {"RandomGame"}, {"RePlayGame"}},
                       {}};
const PanelCase kRules{"rules",
                       [](GameRun& run) { run.Script("key f1\nwait 0.7\n"); },
                       {{"Window/CloseButton"}, {"Window/rightButton"}},
                       {"Window/leftButton"}};  // the first page has none before it
const PanelCase kQuit{"quit question",
                      [](GameRun& run) { run.Script("back\nwait 0.7\n"); },
                      {{"Window/cancel", "Window/yes"}},
                      {"BlackMask"}};
const PanelCase kDailyGuide{"daily guide",
                            OpenDaily,
                            {{"Guide/Card/CloseButton"}, {"Guide/Card/RightButton"}},
                            {"DailyChalleng/Content/PlayButton", "DailyChalleng/GuideButton",
                             "DailyChalleng/Content/Calendar/Mask/DayRect/Day0"}};
const PanelCase kDailyCalendar{
    "daily calendar",
    [](GameRun& run) {
        OpenDaily(run);
        const engine::Node* guide =
            run.app.GetEngine().GetScene().Root().Find("GameScene/UI/UIManager/LayerDaily/DailyChalleng/Guide");
        // The guide shows at the first visit; the back key puts it away.
        if (guide && guide->ActiveInHierarchy() && engine::ViewGroup::EffectiveAlpha(*guide) > 0)
            run.Script("back\nwait 0.7\n");
    },
    {{"DailyChalleng/GuideButton", "DailyChalleng/CloseButton"},
     {"Nav/LeftButton"},
     {"DayRect/Day0", "DayRect/Day1", "DayRect/Day2", "DayRect/Day3", "DayRect/Day4", "DayRect/Day5", "DayRect/Day6"},
     {"DayRect/Day7", "DayRect/Day13"},
     {"DayRect/Day14", "DayRect/Day17"},
     {"Content/PlayButton"}},
    {"DailyChalleng/Content/Calendar/Nav/RightButton"}};  // no month after this one

struct Screen {
    const char* name;
    const char* lang;
    const char* size;
    std::vector<PanelCase> panels;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

std::string Relative(const engine::Node& node, const engine::Node& layer) {
    const std::string path = node.Path(), prefix = layer.Path() + "/";
    return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
}

bool EndsWith(const std::string& path, const std::string& end) {
    return path == end ||
           (path.size() > end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0 &&
            path[path.size() - end.size() - 1] == '/');
}

// Tab from a hidden focus until it comes back to the first control: the controls met.
std::vector<std::string> Walk(GameRun& run) {
    UIKeyFocus& focus = run.Scene().ButtonFocus();
    EXPECT_FALSE(focus.Shown()) << "a new front starts without a focus";
    engine::Node* layer = focus.FrontLayer();
    std::vector<std::string> met;
    if (!layer) return met;
    const engine::Selectable* first = nullptr;
    for (int i = 0; i < 80; ++i) {
        run.Script("key tab");
        const engine::Selectable* now = focus.Focused();
        if (!now || now == first) break;
        if (!first) first = now;
        met.push_back(Relative(now->GetNode(), *layer));
    }
    return met;
}

class PanelTab : public testing::TestWithParam<Screen> {};

TEST_P(PanelTab, ReachesEveryControlInReadingOrderAndComesRound) {
    const Screen& screen = GetParam();
    const bool rightToLeft = std::string(screen.lang) == "ar";
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3, false, RunSetup{screen.lang});
    run.Script(std::string("resize ") + screen.size + "\nwait 0.5\n");
    run.UntilPlayable();
    for (const PanelCase& panel : screen.panels) {
        SCOPED_TRACE(panel.name);
        panel.open(run);
        const std::vector<std::string> met = Walk(run);
        ASSERT_FALSE(met.empty()) << "Tab reaches nothing";
        EXPECT_EQ(std::set<std::string>(met.begin(), met.end()).size(), met.size()) << "a control met twice";
        // The expected controls, in order, among those met.
        std::vector<std::string> expected;
        for (std::size_t r = 0; r < panel.rows.size(); ++r) {
            std::vector<std::string> row = panel.rows[r];
            if (rightToLeft && !panel.mirroredRows.count(r)) std::reverse(row.begin(), row.end());
            expected.insert(expected.end(), row.begin(), row.end());
        }
        std::size_t at = 0;
        for (const std::string& path : met)
            if (at < expected.size() && EndsWith(path, expected[at])) ++at;
        EXPECT_EQ(at, expected.size()) << "not met in this order from \"" << (at < expected.size() ? expected[at] : "")
                                       << "\": " << testing::PrintToString(met);
        for (const std::string& path : panel.unreachable)
            EXPECT_EQ(std::count_if(met.begin(), met.end(), [&](const std::string& m) { return EndsWith(m, path); }), 0)
                << path << " is not reached by a tap";
        // Shift+Tab from the first goes round to the last.
        run.Script("key shift+tab");
        ASSERT_NE(run.Scene().ButtonFocus().Focused(), nullptr);
        EXPECT_EQ(Relative(run.Scene().ButtonFocus().Focused()->GetNode(), *run.Scene().ButtonFocus().FrontLayer()),
                  met.back());
        for (int i = 0; i < 3 && (!run.Panels().empty() || run.Scene().UI().WhetherWindowDisplay()); ++i)
            run.Script("back\nwait 0.7\n");
        ASSERT_TRUE(run.Panels().empty()) << "the panel did not close";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PanelTab,
    testing::Values(Screen{"EnglishPortrait", "",
                           "540x960",
                           {kSettings, kStatistics, kThemes, kNewGame, kStuck, kRules, kQuit, kDailyGuide,
                            kDailyCalendar}},
                    Screen{"ArabicPortrait", "ar", "540x960", {kSettings, kThemes, kQuit, kDailyCalendar}},
                    Screen{"EnglishLandscape", "", "960x540", {kThemesLandscape, kSettingsLandscape, kStuck}}),
    [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

// The win panel comes after a won game's celebration.
TEST(PanelTab, TheWinPanelsButtons) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 7, true);
    ASSERT_EQ(run.Autoplay().rfind("won ", 0), 0u);
    run.Script("wait 0.5\ntap-at 10 480\n");  // skips the celebration
    run.UntilPanels({"win"});
    run.Frames(60);
    EXPECT_EQ(Walk(run), (std::vector<std::string>{"Window/TipsButton", "Window/CollectButton"}));
}

// Tabs to the control whose path under the front layer ends with `end`; false when the
// walk never meets it.
bool TabTo(GameRun& run, const std::string& end) {
    UIKeyFocus& focus = run.Scene().ButtonFocus();
    for (int i = 0; i < 80; ++i) {
        run.Script("key tab");
        if (focus.Focused() && EndsWith(Relative(focus.Focused()->GetNode(), *focus.FrontLayer()), end)) return true;
    }
    return false;
}

TEST(PanelTab, EnterOnTheThemesDoesWhatATapDoes) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    run.UntilPlayable();
    OpenPanel(run, UIPanelType::theme);
    ASSERT_EQ(run.Data().SettingBG(), 0);
    // An owned background is chosen and stored.
    ASSERT_TRUE(TabTo(run, "Content/bg4"));
    run.Script("key enter\nwait 0.3\n");
    EXPECT_EQ(run.Data().SettingBG(), 4);
    // A locked one asks for its price and is not chosen.
    ASSERT_TRUE(TabTo(run, "bg1/Lock"));
    run.Script("key enter\nwait 0.5\n");
    EXPECT_EQ(run.Panels(), (std::vector<std::string>{"theme", "confirm"}));
    EXPECT_EQ(run.Data().SettingBG(), 4);
    run.Script("back\nwait 0.5\n");
    ASSERT_EQ(run.Panels(), std::vector<std::string>{"theme"});
    // The tabs show the other pages, whose themes Tab then reaches: Enter on the first
    // owned one after the chosen first chooses it.
    const struct {
        const char* tab;
        const char* themes;
        std::function<int()> stored;
    } pages[] = {{"Tabs/Tab1", "Page1/Scroll/Content/cb", [&] { return run.Data().SettingCardBack(); }},
                 {"Tabs/Tab2", "Page2/Scroll/Content/cf", [&] { return run.Data().SettingCardFront(); }}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.tab);
        ASSERT_EQ(page.stored(), 0);
        ASSERT_TRUE(TabTo(run, page.tab));
        run.Script("key enter\nwait 0.3\n");
        UIKeyFocus& focus = run.Scene().ButtonFocus();
        int chosen = -1;
        for (int i = 0; i < 80 && chosen < 0; ++i) {
            run.Script("key tab");
            ASSERT_NE(focus.Focused(), nullptr);
            const std::string path = Relative(focus.Focused()->GetNode(), *focus.FrontLayer());
            const std::size_t at = path.find(page.themes);
            if (at == std::string::npos) continue;
            const std::string rest = path.substr(at + std::string(page.themes).size());
            if (rest != "0" && rest.find('/') == std::string::npos) chosen = std::stoi(rest);
        }
        ASSERT_GT(chosen, 0) << "no owned theme of the page is reached";
        run.Script("key enter\n");
        // A face set is stored once it is decoded, on a worker thread (real time).
        run.UntilInRealTime([&] { return page.stored() == chosen; });
        EXPECT_EQ(page.stored(), chosen);
    }
}

}  // namespace
}  // namespace tripeaks::test
