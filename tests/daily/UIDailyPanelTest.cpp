/*
 * Drives the calendar screen built from the real bundle: the tests open it, press its controls and
 * read back the cells, labels and arrows. SetUp wires a DailyScreen to an in-memory DailyData and
 * DataManager and fills the month once without opening the panel. The panel writes the chosen day
 * into DailyData, and Play turns it into a day number that ends up in a list here. The stored mode
 * matters too, because Daily mode makes the calendar open on the day last played.
 */
#include "daily/UIDailyPanel.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "BuiltContent.h"
#include "LogCapture.h"
#include "daily/DailyData.h"
#include "daily/DailyScreen.h"
#include "daily/UIDailyGuide.h"
#include "data/DataManager.h"
#include "data/DataReportRecorder.h"
#include "engine/content/AssetFiles.h"
#include "engine/content/BundleLibrary.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ViewGroup.h"
#include "support/EngineFixture.h"

namespace tripeaks {
namespace {

using namespace std::chrono;
using Date = DailyData::Date;
constexpr Date Day(int y, unsigned m, unsigned d) { return Date{year{y}, month{m}, day{d}}; }

// The shipped calendar template over an in-memory store, today being 15 March 2020
// (a month that begins on a Sunday; February 2020 begins on a Saturday).
class UIDailyPanelTest : public testsupport::EngineFixture {
protected:
    std::filesystem::path assets = std::filesystem::path(TRIPEAKS_BINARY_DIR) / "assets";
    engine::PrefStore store;
    engine::Time time;
    std::mt19937 random{3};
    DataReportRecorder reports;
    DataManager data{store, time, random, reports};
    Date today = Day(2020, 3, 15);
    DailyData daily{data, [this] { return today; }};
    std::unique_ptr<engine::BundleLibrary> library;
    std::unique_ptr<DailyScreen> screen;
    // Collects the day numbers the screen asks to start, in place of a real game.
    std::vector<int> started;
    // Belongs to the screen and is invalid once the screen is reset.
    UIDailyPanel* panel = nullptr;

    void SetUp() override {
        TRIPEAKS_REQUIRE_BUILT(assets / "Bundle" / "daily");
        library = std::make_unique<engine::BundleLibrary>(engine::AssetFiles(assets));
        // The parts are plain pointers to objects this fixture owns, so those must outlive the
        // screen.
        DailyScreen::Parts parts;
        parts.layer = &Root();
        parts.library = library.get();
        parts.daily = &daily;
        parts.data = &data;
        parts.newDailyGame = [this](int index) { started.push_back(index); };
        screen = std::make_unique<DailyScreen>(parts);
        panel = screen->UiDaily();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null panel.
        ASSERT_TRUE(panel);
        // Fills the calendar without showing it, which leaves the guide's one automatic opening to
        // the tests that call Show.
        panel->InitMonth();
        Frames(10);  // the delayed text refresh
    }
    void TearDown() override {
        // The screen was given the fixture's root as its layer, so it must go before the base
        // class takes the scene down.
        screen.reset();
        EngineFixture::TearDown();
    }

    void Won(const Date& date, bool sameDay) {
        const int id = DailyData::GetID(date);
        // For a gold crown the date moves to the day being won. With sameDay false it stays 15
        // March, so winning the 15th itself still counts as the same day.
        today = sameDay ? date : Day(2020, 3, 15);
        // Sets the ID directly instead of going through the nowChoose fields, which leaves the
        // panel's current choice alone.
        data.SetDailyGameID(id);
        data.SetMode(DataManager::GameMode::Daily);
        daily.GameWin();
        today = Day(2020, 3, 15);
        // Daily mode left on would make the next InitMonth open on this day instead of looking for
        // one without a crown.
        data.SetMode(DataManager::GameMode::Win);
    }
    UIDayItem& Cell(int i) { return *panel->dayItems[static_cast<std::size_t>(i)]; }
    // Returns the index of the chosen cell, or -1 when there is none. It scans every cell rather
    // than stopping at the first, so that a second chosen cell fails the test.
    int ChosenCell() {
        int chosen = -1;
        for (int i = 0; i < UIDailyPanel::kCellCount; ++i)
            if (Cell(i).Chosen()) {
                EXPECT_EQ(chosen, -1) << "two chosen cells";
                chosen = i;
            }
        return chosen;
    }
};

TEST_F(UIDailyPanelTest, AMonthStartingOnSundayFillsCellsFromTheFirst) {
    panel->ChangeMonth(Day(2020, 3, 1));
    EXPECT_EQ(Cell(0).Day(), 1);
    EXPECT_EQ(Cell(30).Day(), 31);
    EXPECT_EQ(Cell(31).Day(), 0);
    // Day 31 sits in cell 30, row 30 / 7 = 4 counted from 0, so five rows are in use: 4 × 104 +
    // 104 - 11.5 = 508.5.
    EXPECT_FLOAT_EQ(panel->dayRect->Rect().size.y, 4 * 104 + 104 - 11.5f);
}

TEST_F(UIDailyPanelTest, AMonthStartingOnSaturdayBeginsAtTheLastColumn) {
    panel->ChangeMonth(Day(2020, 2, 1));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Cell(i).Day(), 0) << i;
    // Six empty cells come first, so day d is in cell 6 + d - 1 and the 29th in cell 34. Empty
    // cells report day 0.
    EXPECT_EQ(Cell(6).Day(), 1);
    EXPECT_EQ(Cell(34).Day(), 29);
    EXPECT_EQ(Cell(35).Day(), 0);
    // Every day of a past month can be played.
    for (int i = 6; i <= 34; ++i) EXPECT_FALSE(Cell(i).Disabled()) << i;
}

TEST_F(UIDailyPanelTest, DaysAfterTodayAreDimmedAndCannotBeChosen) {
    panel->ChangeMonth(Day(2020, 3, 1));
    EXPECT_FALSE(Cell(14).Disabled());  // the 15th, today
    EXPECT_TRUE(Cell(15).Disabled());
    EXPECT_EQ(Cell(15).Day(), 16);
    EXPECT_FLOAT_EQ(Cell(15).cg->Alpha(), 0.5f);
    EXPECT_FALSE(Cell(15).toggle->Interactable());
    // Calls the handler directly, past the disabled toggle: the cell itself must refuse, and the
    // choice stays on the 15th.
    Cell(15).OnToggleValueChanged(true);
    EXPECT_FALSE(Cell(15).Chosen());
    EXPECT_EQ(daily.nowChooseDay, 15);
}

TEST_F(UIDailyPanelTest, MonthButtonsStopAtTheOfferedMonths) {
    panel->Show();
    EXPECT_EQ(daily.nowChooseMonth, 3);
    EXPECT_TRUE(panel->leftButton->Interactable());
    // Without wins the calendar offers February and March, so March has no next month and February
    // no previous one.
    EXPECT_FALSE(panel->rightButton->Interactable());
    panel->leftButton->Press();
    EXPECT_EQ(daily.nowChooseMonth, 2);
    EXPECT_FALSE(panel->leftButton->Interactable());
    EXPECT_TRUE(panel->rightButton->Interactable());
    EXPECT_EQ(panel->monthText->GetText(), "Feb");
    EXPECT_EQ(panel->yearText->GetText(), "2020");
}

// How a control shows: the groups' opacity above it times the dimming of a control
// switched off (as the drawer multiplies them).
float Shown(const engine::Node& node) {
    float look = 1;
    // Starts at the node itself and climbs to the root, so a switched-off control higher up dims
    // what lies below it as well. A look of 0.4 under groups at 0.5 gives 0.2.
    for (const engine::Node* n = &node; n; n = n->Parent())
        for (const auto& component : n->Components())
            if (auto* control = dynamic_cast<const engine::Selectable*>(component.get())) look *= control->LookAlpha();
    return look * engine::ViewGroup::EffectiveAlpha(node);
}

// The month arrows at the ends of the offered months and the guide's arrows at its
// first and last page look off (dimmed), and in full where they lead somewhere.
TEST_F(UIDailyPanelTest, ArrowsThatLeadNowhereLookOff) {
    panel->Show();
    UIDailyGuide& guide = *panel->uiGuide;
    auto dimmed = [](const engine::Button* b) {
        // Compares with half of what the groups alone give, so a group's own fading is not taken
        // for dimming: with groups at 0.6 the limit is 0.3.
        return Shown(b->GetNode()) < 0.5f * engine::ViewGroup::EffectiveAlpha(b->GetNode());
    };
    EXPECT_FALSE(dimmed(panel->leftButton));
    EXPECT_TRUE(dimmed(panel->rightButton)) << "this month is the last offered";
    EXPECT_TRUE(dimmed(guide.leftButton)) << "the guide's first page";
    EXPECT_FALSE(dimmed(guide.rightButton));
    panel->leftButton->Press();
    EXPECT_TRUE(dimmed(panel->leftButton)) << "the first month offered";
    EXPECT_FALSE(dimmed(panel->rightButton));
    while (guide.rightButton->Interactable()) guide.rightButton->Press();
    // The presses stop when the arrow refuses, so this holds for any number of pages.
    EXPECT_TRUE(dimmed(guide.rightButton)) << "the guide's last page";
    EXPECT_FALSE(dimmed(guide.leftButton));
}

TEST_F(UIDailyPanelTest, CrownsShowGoldForTheSameDayAndSilverForLater) {
    Won(Day(2020, 3, 2), true);
    Won(Day(2020, 3, 3), false);
    panel->ChangeMonth(Day(2020, 3, 1));
    // March starts in cell 0, so cell 1 is the 2nd, cell 2 the 3rd and cell 3 the 4th. A crown
    // takes the place of the day's number.
    EXPECT_TRUE(Cell(1).Complete());
    EXPECT_TRUE(Cell(1).im_complete->GetNode().ActiveSelf());
    EXPECT_EQ(Cell(1).im_complete->GetSprite()->Name(), "crown_gold");
    EXPECT_EQ(Cell(2).im_complete->GetSprite()->Name(), "crown_silver");
    EXPECT_EQ(Cell(1).text->GetText(), "");
    EXPECT_EQ(Cell(3).text->GetText(), "4");
    // Gold and silver crowns count alike.
    EXPECT_EQ(panel->monthCount, 2);
    EXPECT_EQ(panel->AllCount->GetText(), "总共：2");
    EXPECT_EQ(panel->MonthCount->GetText(), "本月：2");
}

TEST_F(UIDailyPanelTest, OpeningChoosesThePlayedDayInDailyModeElseTheLatestWithoutCrown) {
    // Not in Daily mode: the latest day without a crown (today and yesterday are won).
    Won(Day(2020, 3, 15), true);
    Won(Day(2020, 3, 14), false);
    panel->InitMonth();
    // The 15th and 14th have crowns, which leaves the 13th, in cell 12.
    EXPECT_EQ(ChosenCell(), 12);
    EXPECT_EQ(daily.nowChooseDay, 13);
    EXPECT_EQ(panel->chooseText->GetText(), "Mar 13");

    // In Daily mode: the day of the game just played, even in another month.
    data.SetMode(DataManager::GameMode::Daily);
    // No win is recorded for this day; having been played is enough to be chosen.
    data.SetDailyGameID(DailyData::GetID(Day(2020, 2, 20)));
    panel->InitMonth();
    EXPECT_EQ(daily.nowChooseMonth, 2);
    // 20 February is 19 cells after the 1st, which is in cell 6.
    EXPECT_EQ(ChosenCell(), 6 + 19);
    EXPECT_EQ(daily.nowChooseDay, 20);
}

TEST_F(UIDailyPanelTest, AMonthWhollyCrownedChoosesItsLastPlayableDay) {
    for (unsigned d = 1; d <= 15; ++d) Won(Day(2020, 3, d), false);
    panel->ChangeMonth(Day(2020, 3, 1));
    // With no day left to win, the choice falls on today, the last day that can be played, not on
    // the 31st.
    EXPECT_EQ(ChosenCell(), 14);
    EXPECT_EQ(daily.nowChooseDay, 15);
}

TEST_F(UIDailyPanelTest, TappingACellChoosesItAndPlayStartsItsGame) {
    panel->Show();
    // The first Show also opened the guide, which is closed to leave the calendar on its own.
    panel->uiGuide->Close();
    panel->ChangeMonth(Day(2020, 2, 1));
    // Goes through the toggle, as a tap would, so its change event has to reach the cell.
    Cell(6 + 9).toggle->SetIsOn(true);  // 10 February
    EXPECT_EQ(ChosenCell(), 15);
    EXPECT_EQ(panel->chooseText->GetText(), "Feb 10");
    panel->playButton->Press();
    ASSERT_EQ(started.size(), 1u);
    // 10 February is 20 days before 1 March (1004), so the number is 984.
    EXPECT_EQ(started[0], DailyData::GetID(Day(2020, 2, 10)));
    EXPECT_EQ(data.DailyGameID(), started[0]);
    EXPECT_FALSE(panel->IsShow());
}

TEST_F(UIDailyPanelTest, TheGuideOpensOnTheFirstShowingOnlyAndTheBackKeyClosesItFirst) {
    panel->Show();
    EXPECT_TRUE(panel->IsShow());
    EXPECT_TRUE(panel->uiGuide->IsShow());
    // Each Close takes away one layer, the topmost first.
    screen->Close();  // back: the guide goes, the screen stays
    EXPECT_FALSE(panel->uiGuide->IsShow());
    EXPECT_TRUE(panel->IsShow());
    screen->Close();
    EXPECT_FALSE(panel->IsShow());

    panel->Show();
    EXPECT_TRUE(panel->IsShow());
    EXPECT_FALSE(panel->uiGuide->IsShow());
}

TEST_F(UIDailyPanelTest, WithoutGameServicesTheGuideHasOnePageFewerAndNoRankingButtons) {
    UIDailyGuide& guide = *panel->uiGuide;
    panel->Show();
    ASSERT_EQ(guide.infos.size(), 4u);
    // All four pages stay in the list; Length tells how many are offered, and paging stops there.
    EXPECT_EQ(guide.Length(), 3);
    EXPECT_FALSE(panel->rankingButton->GetNode().ActiveSelf());
    EXPECT_FALSE(panel->achievementButton->GetNode().ActiveSelf());

    EXPECT_TRUE(guide.IsShow());
    EXPECT_FALSE(guide.leftButton->Interactable());
    EXPECT_EQ(guide.ContentText->GetText(), guide.infos[0].textKey);
    guide.rightButton->Press();
    guide.rightButton->Press();
    EXPECT_EQ(guide.Index(), 2);
    EXPECT_FALSE(guide.rightButton->Interactable());
    guide.rightButton->Press();  // no page beyond the last shown
    EXPECT_EQ(guide.Index(), 2);
    // The dot of the current page is white and the first one has gone back to gray.
    EXPECT_EQ(guide.points[2]->GetColor(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(guide.points[0]->GetColor(), guide.gray);

    // Takes effect on the open guide: the fourth page is offered at once, without a new Show.
    panel->ShowGpsButtons(true);
    EXPECT_EQ(guide.Length(), 4);
    EXPECT_TRUE(panel->rankingButton->GetNode().ActiveSelf());
}

TEST_F(UIDailyPanelTest, WeekdayLabelsBeginOnSunday) {
    // The labels were filled in SetUp. They start on Sunday like the columns of cells, so the
    // label at i stands over the cells where index % 7 is i.
    EXPECT_EQ(panel->weekTexts[0]->GetText(), "Sun");
    EXPECT_EQ(panel->weekTexts[6]->GetText(), "Sat");
}

}  // namespace
}  // namespace tripeaks
