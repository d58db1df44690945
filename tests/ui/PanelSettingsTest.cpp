// The settings, the statistics and the statistics tip: what each switch changes at
// once, the stored values set without running the switches, the red dot once, the
// entries, the two arrangements, the statistics' formats on stored values, the reset
// only after yes, the tip's way to the statistics and a template without labels.

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "PanelFixture.h"
#include "data/Statistics.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Image.h"
#include "ui/OutgoingLinks.h"
#include "ui/UIBottomPanel.h"
#include "ui/UIConfirmPanel.h"
#include "ui/UISettingsPanel.h"
#include "ui/UIStatisticPanel.h"
#include "ui/UIStatisticTipPanel.h"
#include "ui/UISwitch.h"

namespace tripeaks::test {
namespace {

using T = UIPanelType;

class PanelSettings : public PanelFixture {
protected:
    // The check here is not fatal, because ASSERT cannot be used in a function that returns a
    // value. The tests therefore assert the pointer again before they use it.
    UISettingsPanel* Settings() {
        ui->Open(T::settings);
        auto* panel = ui->GetPanel<UISettingsPanel>(T::settings);
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    // A missing name is first reported with its text, then at() throws and ends the test instead
    // of handing out an invalid reference.
    engine::Toggle& Toggle(UISettingsPanel& panel, const std::string& name) {
        EXPECT_EQ(panel.toggleDic.count(name), 1u) << name;
        return *panel.toggleDic.at(name);
    }
    // Reads the names from the children of the row that holds the bar's buttons, so it reports the
    // order in the scene and not the order of buttomTransforms.
    std::vector<std::string> BarOrder() const {
        engine::Node* row = ui->uiBottomPanel->buttomTransforms.front()->Parent();
        std::vector<std::string> names;
        for (std::size_t i = 0; i < row->ChildCount(); ++i) names.push_back(row->Child(i)->Name());
        return names;
    }
    // A missing label becomes a readable text, so it fails as a wrong value in the comparison
    // instead of crashing the test.
    static std::string Label(const engine::Text* text) { return text ? text->GetText() : "<none>"; }
};

TEST_F(PanelSettings, TheSwitchesStartFromTheStoreWithoutRunningTheirChanges) {
    data->SetSettingSoundControl(false);
    data->SetSettingLeftHandMode(true);
    data->SetSettingAutoHint(false);
    data->SetSettingShowWinnable(true);
    engine.Audio().SetMasterVolume(0.5f);  // a change would set 0 or 1
    UISettingsPanel* panel = Settings();
    ASSERT_NE(panel, nullptr);
    // sound, autoHint, leftHand and showWinnable repeat what was stored above; the other four are
    // the values of an untouched store. The size check below makes a new switch fail until it has
    // a row here.
    const std::vector<std::pair<std::string, bool>> expected = {
        {"sound", false}, {"lockOrientation", false}, {"winAni", true},
        {"autoHint", false}, {"leftHand", true}, {"autoHideMenu", true}, {"usageStatistics", false}, {"showWinnable", true}};
    ASSERT_EQ(panel->toggleDic.size(), expected.size());
    for (const auto& [name, on] : expected) {
        engine::Toggle& toggle = Toggle(*panel, name);
        EXPECT_EQ(toggle.IsOn(), on) << name;
        // The switch's picture follows the silently set value too.
        auto* picture = toggle.GetNode().GetComponent<UISwitch>();
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->image->GetSprite(), on ? picture->on : picture->off) << name;
        // If both pictures were the same sprite, the comparison above would hold whatever the
        // switch showed.
        EXPECT_NE(picture->on, picture->off);
    }
    // Had the handlers run, sound would have moved the volume away from 0.5 and leftHand would
    // have recorded a ChangeLayout.
    EXPECT_FLOAT_EQ(engine.Audio().MasterVolume(), 0.5f);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(PanelSettings, EachSwitchStoresItsValueAndSoundSetsTheVolumeAtOnce) {
    UISettingsPanel* panel = Settings();
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* name;
        // A pointer to the getter lets one loop read back a different stored setting for each row.
        bool (DataManager::*stored)() const;
        float volumeOff, volumeOn;  // the master volume after switching off, then on
    };
    engine.Audio().SetMasterVolume(0.5f);
    // The sound row must stay last: it leaves the volume at 1.0, and the rows before it expect to
    // find the 0.5 set above.
    const Case cases[] = {{"winAni", &DataManager::SettingWinAnimation, 0.5f, 0.5f},
                          {"autoHint", &DataManager::SettingAutoHint, 0.5f, 0.5f},
                          {"autoHideMenu", &DataManager::SettingAutoHideMenu, 0.5f, 0.5f},
                          {"sound", &DataManager::SettingSoundControl, 0.0f, 1.0f}};
    for (const Case& c : cases) {
        engine::Toggle& toggle = Toggle(*panel, c.name);
        // The switch must start on, otherwise setting it to off would be no change and would prove
        // nothing about storing.
        ASSERT_TRUE(toggle.IsOn()) << c.name;
        toggle.SetIsOn(false);
        EXPECT_FALSE(((*data).*c.stored)()) << c.name;
        EXPECT_FLOAT_EQ(engine.Audio().MasterVolume(), c.volumeOff) << c.name;
        toggle.SetIsOn(true);
        EXPECT_TRUE(((*data).*c.stored)()) << c.name;
        EXPECT_FLOAT_EQ(engine.Audio().MasterVolume(), c.volumeOn) << c.name;
    }
    EXPECT_TRUE(host.calls.empty());
}

// Calls the change directly, without the toggle, and checks its three effects after each step: the
// stored value, the bar's order and the call to the host. The host's list is not cleared between
// the steps, so the second comparison expects two entries.
TEST_F(PanelSettings, LeftHandedTwiceReturnsTheBarAndTheLayoutToTheStart) {
    UISettingsPanel* panel = Settings();
    ASSERT_NE(panel, nullptr);
    const std::vector<std::string> start = BarOrder();
    // Fixes the right-handed order as the start, so that a bar already reversed fails here and not
    // in a later comparison.
    ASSERT_EQ(start.front(), "setting");
    panel->ToggleChange(UISettingsPanel::leftHand, true);
    EXPECT_TRUE(data->SettingLeftHandMode());
    EXPECT_EQ(BarOrder(), (std::vector<std::string>{"undo", "hint", "newgame", "theme", "setting"}));
    EXPECT_EQ(host.calls, std::vector<std::string>{"ChangeLayout"});
    panel->ToggleChange(UISettingsPanel::leftHand, false);
    EXPECT_FALSE(data->SettingLeftHandMode());
    EXPECT_EQ(BarOrder(), start);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"ChangeLayout", "ChangeLayout"}));
}

// Both entry points get the unknown name and each must log it once, hence the count of 2. The
// value passed is false, so a name wrongly taken for the sound switch would show in the stored
// setting.
TEST_F(PanelSettings, AnUnknownSwitchNameIsLoggedAndChangesNothing) {
    UISettingsPanel* panel = Settings();
    ASSERT_NE(panel, nullptr);
    testsupport::LogCapture log;
    panel->OnToggleChange("volume", false);
    panel->ToggleChange("volume", false);
    EXPECT_EQ(log.CountError("toggleName erro :volume"), 2);
    EXPECT_TRUE(data->SettingSoundControl());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(PanelSettings, TheRedDotShowsAtTheFirstOpeningOnlyAndClearsTheBarsDots) {
    data->SetIsShowSettingRedPoint(true);
    ui->uiBottomPanel->ShowSetting_redPoint(true);
    // Without this check the loop over the dots below would pass on an empty list.
    ASSERT_FALSE(ui->uiBottomPanel->setting_redPoints.empty());
    UISettingsPanel* panel = Settings();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->redPoint, nullptr);
    // The dot is still lit in the same opening that clears the stored flag: the panel has to take
    // the flag's value before it resets it. The second opening then finds the flag off and hides
    // the dot.
    EXPECT_TRUE(panel->redPoint->ActiveSelf());
    EXPECT_FALSE(data->IsShowSettingRedPoint());
    for (engine::Node* dot : ui->uiBottomPanel->setting_redPoints) EXPECT_FALSE(dot->ActiveSelf());
    ui->Close();
    Seconds(0.5f);
    ui->Open(T::settings);
    EXPECT_FALSE(panel->redPoint->ActiveSelf());
}

TEST_F(PanelSettings, TheEntriesOpenTheirPanelsAndThePrivacyPolicyInTheBrowser) {
    const std::vector<std::pair<std::string, T>> entries = {
        {"difficulty", T::layoutchoose}, {"statistics", T::statistics}, {"rule", T::noviceguide}};
    for (const auto& [button, kind] : entries) {
        UISettingsPanel* panel = Settings();
        ASSERT_NE(panel, nullptr);
        panel->OnButtonClick(button);
        // The settings stay in the stack beneath the panel they open; the list runs from the
        // bottom to the top. CloseAll then gives the next entry an empty stack to start from.
        EXPECT_EQ(ui->OpenPanels(), (std::vector<T>{T::settings, kind})) << button;
        ui->CloseAll();
    }
    Settings()->OnButtonClick(UISettingsPanel::privacyPolicy);
    // The address goes to the host and no panel is opened, so the settings remain on top.
    EXPECT_EQ(host.urls, std::vector<std::string>{ui->Context().privacyPolicy});
    EXPECT_EQ(ui->GetTop(), T::settings);
}

// The privacy entry shows only when the build has the policy's address.
TEST_F(PanelSettings, ThePrivacyEntryShowsOnlyWithAnAddress) {
    // The third round is needed because the manager makes a panel once and keeps it: an entry that
    // has been shown must also disappear again when the address is gone.
    for (bool address : {false, true, false}) {
        OutgoingLinks links;
        if (address) links.privacyPolicy = "https://tripeaks.test/privacy";
        ui->SetLinks(links);
        ui->Open(T::settings);
        Seconds(0.5f);
        // The node has to be found in the rounds without an address too, so it is hidden and not
        // removed. ActiveInHierarchy also counts a hidden parent.
        engine::Node* entry = Settings()->GetNode().FindDeep(UISettingsPanel::privacyPolicy);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->ActiveInHierarchy(), address);
        ui->CloseAll();
        Seconds(0.5f);
    }
}

TEST_F(PanelSettings, PortraitStacksTheRowsAndLandscapeSetsTheEntriesBesideTheSwitches) {
    UISettingsPanel* panel = Settings();
    ASSERT_NE(panel, nullptr);
    engine::Node& sound = Toggle(*panel, "sound").GetNode();
    engine::Node* statistics = panel->GetNode().FindDeep("statistics");
    ASSERT_NE(statistics, nullptr);
    // Layouts 2 and 3 are landscape, 0 and 1 portrait. Going through landscape first and then back
    // makes the rows move in both directions.
    for (int layout : {2, 3, 0, 1}) {
        panel->OnLayoutChange(layout, 1);
        engine::Node* shown = layout >= 2 ? panel->rectLan : panel->rectPor;
        engine::Node* hidden = layout >= 2 ? panel->rectPor : panel->rectLan;
        EXPECT_TRUE(shown->ActiveSelf()) << layout;
        EXPECT_FALSE(hidden->ActiveSelf()) << layout;
        EXPECT_EQ(panel->scrollRect->Content(), shown) << layout;
        // The rows exist once and change their parent with the arrangement, which is why the nodes
        // fetched before the loop stay valid in each round.
        EXPECT_EQ(sound.Parent(), shown->Find("Switches")) << layout;
        EXPECT_EQ(statistics->Parent(), shown->Find("Entries")) << layout;
        // Every row of the arrangement, the first switch first.
        EXPECT_EQ(shown->Find("Switches")->ChildCount(), UISettingsPanel::Switches().size()) << layout;
        EXPECT_EQ(shown->Find("Switches")->Child(0), &sound) << layout;
        // The four entries; the progress file's two stay out where the host has no file.
        std::size_t entries = 0;
        const engine::Node* grid = shown->Find("Entries");
        // Only active children count, since ChildCount would also include the entries that are
        // switched off.
        for (std::size_t i = 0; i < grid->ChildCount(); ++i) entries += grid->Child(i)->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(entries, 4u) << layout;
    }
}

TEST(StatisticFormat, WritesWinsWithTheRateAndTimesAsMinutesAndSeconds) {
    // The rate comes in as a percentage and not as a fraction, and is rounded to two decimals:
    // 66.666667 becomes 66.67.
    const std::vector<std::tuple<int, float, std::string>> won = {
        {0, 0.0f, "0(0.00%)"}, {1, 100.0f, "1(100.00%)"}, {2, 66.666667f, "2(66.67%)"}, {1234, 12.5f, "1234(12.50%)"}};
    for (const auto& [count, rate, text] : won) EXPECT_EQ(UIStatisticPanel::WonText(count, rate), text);
    // Minutes are not carried into hours: 3725 s is 62 * 60 + 5, so 62:05. Seconds always take two
    // digits, and a negative time is written as zero.
    const std::vector<std::pair<int, std::string>> times = {
        {0, "0:00"}, {5, "0:05"}, {95, "1:35"}, {600, "10:00"}, {3725, "62:05"}, {-3, "0:00"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(UIStatisticPanel::TimeText(seconds), text) << seconds;
}

TEST_F(PanelSettings, TheStatisticsShowTheStoredValuesOfEveryLayoutAndTheTotals) {
    // Layout 0: one win; layout 2: a long streak and times over ten minutes; 1 and 3 unplayed.
    Statistics& one = data->statistics[0];
    // With a single win the lowest, the average and the highest value are the same, so 95 s
    // appears twice as 1:35 and the score twice as 1200.
    one.RecordWin(95, 40, 1200, 7, false);
    Statistics& two = data->statistics[2];
    two.SetGameWon(30);
    two.SetGameLost(10);
    two.SetGameSWT(601);
    two.SetGameAWT(754);
    two.SetGameFWM(33);
    two.SetGameWWU(25);
    two.SetHightestScore(5000);
    two.SetAverageScore(3100);
    two.SetMaxComboCount(21);
    two.SetCWS(18);
    two.SetHWS(24);
    // These two totals are stored values. They lie above the largest layout's 18 and 24, so a
    // total taken as the maximum of the layouts would fail.
    one.SetAllCWS(19);
    one.SetAllHWS(25);
    ui->Open(T::statistics);
    auto* panel = ui->GetPanel<UIStatisticPanel>(T::statistics);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Ready());
    // Collects one layout's label from each list, in the same order as the totals further down, so
    // a whole column can be compared at once.
    auto column = [&](int k) {
        std::vector<std::string> values;
        for (auto* labels : {&panel->wonTexts, &panel->lostTexts, &panel->wstTexts, &panel->watTexts, &panel->wfmTexts,
                             &panel->wwuTexts, &panel->hsTexts, &panel->asTexts, &panel->mccTexts, &panel->cwsTexts,
                             &panel->hwsTexts})
            values.push_back(Label((*labels)[static_cast<std::size_t>(k)]));
        return values;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(column(0), (V{"1(100.00%)", "0", "1:35", "1:35", "40", "1", "1200", "1200", "7", "1", "1"}));
    const V unplayed{"0(0.00%)", "0", "0:00", "0:00", "0", "0", "0", "0", "0", "0", "0"};
    EXPECT_EQ(column(1), unplayed);
    // 30 won of 40 gives 75.00%, 601 s gives 10:01 and 754 s gives 12:34.
    EXPECT_EQ(column(2), (V{"30(75.00%)", "10", "10:01", "12:34", "33", "25", "5000", "3100", "21", "18", "24"}));
    EXPECT_EQ(column(3), unplayed);
    // Totals: 31 won of 41; average time (95 + 754 * 30) / 31 = 732 s; score (1200 + 3100 * 30) / 31 = 3038.
    const V totals = {Label(panel->wonText_all), Label(panel->lostText_all), Label(panel->wstText_all),
                      Label(panel->watText_all), Label(panel->wfmText_all),  Label(panel->wwuText_all),
                      Label(panel->hsText_all),  Label(panel->asText_all),   Label(panel->mccText_all),
                      Label(panel->cwsText_all), Label(panel->hwsText_all)};
    // The lowest values come from the played layouts only: 95 s and 33, although layouts 1 and 3
    // hold 0. Won, lost and the sixth value are sums (1 + 25 = 26), the best score and the ninth
    // value are maxima, and both averages are weighted by wins and cut to whole numbers.
    EXPECT_EQ(totals, (V{"31(75.61%)", "10", "1:35", "12:12", "33", "26", "5000", "3038", "21", "19", "25"}));
}

TEST_F(PanelSettings, TheStatisticsAreResetOnlyAfterYes) {
    data->statistics[1].RecordWin(200, 50, 900, 4, true);
    ui->Open(T::statistics);
    auto* panel = ui->GetPanel<UIStatisticPanel>(T::statistics);
    ASSERT_NE(panel, nullptr);
    auto* confirm = ui->GetPanel<UIConfirmPanel>(T::confirm);
    ASSERT_NE(confirm, nullptr);
    panel->OnButtonClick(UIStatisticPanel::reset);
    EXPECT_EQ(ui->OpenPanels(), (std::vector<T>{T::statistics, T::confirm}));
    EXPECT_EQ(confirm->ShownText(), "您确定重置统计记录吗？");  // no language manager here: the key
    confirm->OnButtonClick(UIConfirmPanel::cancel);
    // Cancelling must leave both the stored win and its label alone. The same dialog is then used
    // again, so its answer from the first round must not linger.
    EXPECT_EQ(data->statistics[1].GameWon(), 1);
    EXPECT_EQ(Label(panel->wonTexts[1]), "1(100.00%)");
    panel->OnButtonClick(UIStatisticPanel::reset);
    confirm->OnButtonClick(UIConfirmPanel::yes);
    EXPECT_EQ(data->statistics[1].GameWon(), 0);
    EXPECT_EQ(data->statistics[0].AllHWS(), 0);
    // The labels must be refilled by the reset itself, as the panel is not opened again before
    // they are read.
    EXPECT_EQ(Label(panel->wonTexts[1]), "0(0.00%)");
    EXPECT_EQ(Label(panel->wonText_all), "0(0.00%)");
    EXPECT_EQ(Label(panel->hsTexts[1]), "0");
    EXPECT_EQ(ui->OpenPanels(), std::vector<T>{T::statistics});
}

TEST_F(PanelSettings, TheTipsTryLeavesTheStatisticsOverTheNewGamePanel) {
    // As after the win panel's collect: the win panel has closed into the new-game panel.
    ui->Open(T::newgame);
    ui->Open(T::statisticstip);
    // Read before the button is pressed: the flag must already be set once the tip has been
    // opened, whether or not the player goes on to the statistics.
    EXPECT_TRUE(data->OpenedStatistic());
    auto* tip = ui->GetPanel<UIStatisticTipPanel>(T::statisticstip);
    ASSERT_NE(tip, nullptr);
    tip->OnButtonClick(UIStatisticTipPanel::btnName);
    // The tip leaves the stack before the statistics come up, so closing them leads back to the
    // new-game panel and not to the tip.
    EXPECT_EQ(ui->OpenPanels(), (std::vector<T>{T::newgame, T::statistics}));
    ui->Close();
    EXPECT_EQ(ui->OpenPanels(), std::vector<T>{T::newgame});
}

TEST_F(PanelSettings, AStatisticsTemplateWithoutItsLabelsIsRefusedWithOneLine) {
    testsupport::LogCapture log;
    engine::Node* bare = ui->LayerPanel->AddChild("statistics");
    // The path down to the first layout exists, but nothing below it, so what the panel misses is
    // the labels themselves.
    bare->AddChild("Window")->AddChild("Scroll")->AddChild("Content")->AddChild("Layout0");
    auto* panel = bare->AddComponent<UIStatisticPanel>();
    // The panel is added to a node by hand here, not made by the manager, so the test has to run
    // Setup itself.
    panel->Setup(*ui);
    EXPECT_FALSE(panel->Ready());
    int lines = 0;
    // Counts only lines that begin with the panel's own prefix. Many labels are missing, yet they
    // must give one line together and not one each.
    for (const std::string& line : log.Errors()) lines += line.rfind("UIStatisticPanel:", 0) == 0 ? 1 : 0;
    EXPECT_EQ(lines, 1);
    // With the lists empty, any index into them would be out of range. The two calls below have no
    // expectation of their own: they pass by returning.
    EXPECT_TRUE(panel->wonTexts.empty());
    panel->UpdateAllStatisticText();  // nothing to fill, nothing read
    panel->ResetStatistic();
}

}  // namespace
}  // namespace tripeaks::test
