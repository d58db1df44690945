/*
 * Runs the daily-challenge history without any screen. A win travels from the chosen year, month
 * and day to a day number, then through the stored game ID and mode into the history, which can be
 * written as text and read back. The tests move a fake date to tell a day won on its own date from
 * one won later. DailyData and DataManager share one in-memory store, so damaged text can be
 * planted there and a second DailyData can read what the first one saved.
 */
#include "daily/DailyData.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "data/DataManager.h"
#include "data/DataReportRecorder.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefStore.h"

namespace tripeaks {
namespace {

using namespace std::chrono;
using Date = DailyData::Date;

constexpr Date D(int y, unsigned m, unsigned d) { return Date{year{y}, month{m}, day{d}}; }

// The model over an in-memory store, with a date the test moves.
class DailyDataTest : public ::testing::Test {
protected:
    // Members are built from top to bottom and destroyed in reverse, so the store, clock, random
    // source and recorder must stay above the manager that is given them, and the manager above
    // the model.
    engine::PrefStore store;
    engine::Time time;
    std::mt19937 random{7};
    DataReportRecorder reports;
    DataManager data{store, time, random, reports};
    Date today = D(2020, 3, 15);
    // The lambda reads the member at each call, so assigning a new date to it moves the model's
    // day without rebuilding the model.
    DailyData daily{data, [this] { return today; }};

    // Plays and wins the daily game of `date` in Daily mode.
    void WinDay(const Date& date) {
        daily.nowChooseYear = static_cast<int>(date.year());
        // A chrono month converts explicitly to unsigned, hence the two casts.
        daily.nowChooseMonth = static_cast<int>(static_cast<unsigned>(date.month()));
        daily.nowChooseDay = static_cast<int>(static_cast<unsigned>(date.day()));
        // Called for its side effect: it stores the chosen day as the daily game ID, which is the
        // day GameWin credits.
        daily.GameIndex();
        // Must come before GameWin, which ignores a win in another mode.
        data.SetMode(DataManager::GameMode::Daily);
        daily.GameWin();
    }
};

TEST(DailyDataDays, DayNumbersCountWholeDaysFromTheFirstOfJune2017) {
    struct Case {
        Date date;
        // 1 March 2020 is 365 + 365 days to 1 June 2019, then 274 more with 29 February 2020
        // included: 1004. Days before the start are negative and still convert back.
        int id;
    } cases[] = {{D(2017, 6, 1), 0}, {D(2017, 6, 2), 1}, {D(2018, 6, 1), 365}, {D(2020, 3, 1), 1004}, {D(2017, 5, 31), -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(DailyData::GetID(c.date), c.id);
        EXPECT_EQ(DailyData::Index2Date(c.id), c.date);
    }
}

TEST(DailyDataDays, NeighbouringMonthsWrapAroundTheYear) {
    EXPECT_EQ(DailyData::LastMonth(2020, 1), D(2019, 12, 1));
    EXPECT_EQ(DailyData::NextMonth(2020, 12), D(2021, 1, 1));
    EXPECT_EQ(DailyData::ThisMonth(2020, 2), D(2020, 2, 1));
    // The day is dropped and the result is the first of the month, so 31 March cannot turn into a
    // 31 February.
    EXPECT_EQ(DailyData::LastMonth(D(2020, 3, 31)), D(2020, 2, 1));
    EXPECT_EQ(DailyData::NextMonth(D(2020, 1, 31)), D(2020, 2, 1));
    EXPECT_EQ(DailyData::ThisMonth(D(2020, 2, 29)), D(2020, 2, 1));
}

TEST_F(DailyDataTest, TodaysGameWinsGoldAndRunsTheTodayHook) {
    int hooks = 0;
    daily.onTodayWon = [&] { ++hooks; };
    WinDay(today);
    const int id = DailyData::GetID(today);
    EXPECT_TRUE(daily.Contains(id));
    // Contains tells that the day was won at all; ContainsSameDay, that it was won on its own
    // date.
    EXPECT_TRUE(daily.ContainsSameDay(id));
    EXPECT_TRUE(daily.IsTodayChange());
    EXPECT_EQ(hooks, 1);
}

TEST_F(DailyDataTest, AnEarlierDayWinsSilverAndKeepsItsCrownWhenWonAgain) {
    const int yesterday = DailyData::GetID(today) - 1;
    WinDay(DailyData::Index2Date(yesterday));
    EXPECT_TRUE(daily.Contains(yesterday));
    EXPECT_FALSE(daily.ContainsSameDay(yesterday));
    EXPECT_FALSE(daily.IsTodayChange());

    // Replaying it on its own day (the clock turned back) does not make it gold.
    today = DailyData::Index2Date(yesterday);
    // The first record of a day stands: the second win neither upgrades it nor adds another, so
    // the count stays 1.
    WinDay(today);
    EXPECT_FALSE(daily.ContainsSameDay(yesterday));
    EXPECT_EQ(daily.Count(), 1);
}

TEST_F(DailyDataTest, FirstAndLatestWonDaysOnlyWiden) {
    const int mid = DailyData::GetID(D(2020, 3, 10));
    WinDay(D(2020, 3, 10));
    // The first win sets both ends of the range; later wins move one end at most.
    EXPECT_EQ(data.DailyFirstChallenge(), mid);
    EXPECT_EQ(data.DailyLateChallenge(), mid);

    WinDay(D(2020, 3, 2));
    EXPECT_EQ(data.DailyFirstChallenge(), mid - 8);
    EXPECT_EQ(data.DailyLateChallenge(), mid);

    WinDay(D(2020, 3, 12));
    EXPECT_EQ(data.DailyFirstChallenge(), mid - 8);
    EXPECT_EQ(data.DailyLateChallenge(), mid + 2);

    WinDay(D(2020, 3, 5));  // between the two: neither moves
    EXPECT_EQ(data.DailyFirstChallenge(), mid - 8);
    EXPECT_EQ(data.DailyLateChallenge(), mid + 2);
    EXPECT_EQ(daily.Count(), 4);
}

TEST_F(DailyDataTest, ANonDailyWinChangesNothing) {
    for (auto mode : {DataManager::GameMode::Win, DataManager::GameMode::Random}) {
        // The game ID points at a day that could be won, so the mode alone is what stops the win.
        data.SetDailyGameID(DailyData::GetID(today));
        data.SetMode(mode);
        daily.GameWin();
    }
    EXPECT_EQ(daily.Count(), 0);
    // Checks for the key itself, so writing even a default value would fail the test.
    EXPECT_FALSE(store.HasKey("DAILY_FIRST_CHALLENGE"));
}

TEST_F(DailyDataTest, GameIndexStoresTheChosenDay) {
    daily.nowChooseYear = 2020;
    daily.nowChooseMonth = 2;
    daily.nowChooseDay = 29;
    EXPECT_EQ(daily.GameIndex(), DailyData::GetID(D(2020, 2, 29)));
    EXPECT_EQ(data.DailyGameID(), DailyData::GetID(D(2020, 2, 29)));
}

TEST_F(DailyDataTest, TheCalendarSpansLastMonthToThisMonthWidenedByWonDays) {
    // No win in March: February and March.
    EXPECT_EQ(daily.FirstDate(), D(2020, 2, 1));
    // The late end is today itself, not the end of the month.
    EXPECT_EQ(daily.LateDate(), today);
    EXPECT_FALSE(daily.InRange(DailyData::GetID(D(2020, 1, 31))));
    EXPECT_TRUE(daily.InRange(DailyData::GetID(D(2020, 2, 1))));

    // After the game of 10 January is won: January to March.
    WinDay(D(2020, 1, 10));
    EXPECT_EQ(daily.FirstDate(), D(2020, 1, 10));
    EXPECT_EQ(daily.LateDate(), today);
    // The range is judged by whole months: the first date is 10 January, yet 1 January is inside
    // and 31 December is not.
    EXPECT_TRUE(daily.InRange(DailyData::GetID(D(2020, 1, 1))));
    EXPECT_FALSE(daily.InRange(DailyData::GetID(D(2019, 12, 31))));
    EXPECT_FALSE(daily.InRange(DailyData::GetID(D(2020, 4, 1))));

    // A day won "in the future" (the clock went back later) keeps its month offered.
    today = D(2020, 1, 5);
    EXPECT_EQ(daily.LateDate(), D(2020, 1, 10));
}

TEST_F(DailyDataTest, TheStoredTextHasOneLinePerDayAndReadsBack) {
    WinDay(today);
    WinDay(D(2020, 3, 1));
    daily.Save();
    const std::string text = store.GetString("DAILY_DIC");
    const int t = DailyData::GetID(today), f = DailyData::GetID(D(2020, 3, 1));
    // Lines follow the day number, not the order of winning: 1 March (1004) comes before 15 March
    // (1018), though it was won second. The value is JSON inside a JSON string, hence the escaped
    // quotes, and the last line ends with a line feed too.
    EXPECT_EQ(text, "{\"key\":" + std::to_string(f) + ",\"value\":\"{\\\"id\\\":" + std::to_string(f) +
                        ",\\\"isSameDay\\\":false}\"}\n{\"key\":" + std::to_string(t) +
                        ",\"value\":\"{\\\"id\\\":" + std::to_string(t) + ",\\\"isSameDay\\\":true}\"}\n");

    // A second model starts without a history of its own, so what it shows after Init comes from
    // the stored text.
    DailyData again{data, [this] { return today; }};
    again.Init();
    EXPECT_EQ(again.Dic(), daily.Dic());
}

TEST(DailyDataText, Day600WonOnTheDayIsTheDocumentedLine) {
    EXPECT_EQ(DailyData::ToText({{600, {600, true}}}), "{\"key\":600,\"value\":\"{\\\"id\\\":600,\\\"isSameDay\\\":true}\"}\n");
    EXPECT_EQ(DailyData::ToText({}), "");
    auto empty = DailyData::FromText("");
    // The optional separates a history without entries from a text that could not be read.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(DailyDataText, MalformedTextsAreRefusedWhole) {
    const std::string good = "{\"key\":3,\"value\":\"{\\\"id\\\":3,\\\"isSameDay\\\":true}\"}\n";
    // In order: no JSON, no JSON inside the value, a missing flag, an ID as text, a flag as a
    // number, a key as text, a value that is an object instead of a string, and a key beyond the
    // range of a 32-bit int.
    const char* bad[] = {
        "not json\n",
        "{\"key\":4,\"value\":\"not json either\"}\n",
        "{\"key\":4,\"value\":\"{\\\"id\\\":4}\"}\n",
        "{\"key\":4,\"value\":\"{\\\"id\\\":\\\"4\\\",\\\"isSameDay\\\":true}\"}\n",
        "{\"key\":4,\"value\":\"{\\\"id\\\":4,\\\"isSameDay\\\":1}\"}\n",
        "{\"key\":\"4\",\"value\":\"{\\\"id\\\":4,\\\"isSameDay\\\":true}\"}\n",
        "{\"key\":4,\"value\":{\"id\":4,\"isSameDay\":true}}\n",
        "{\"key\":99999999999,\"value\":\"{\\\"id\\\":4,\\\"isSameDay\\\":true}\"}\n",
    };
    testsupport::LogCapture log;
    // Each bad line follows a good one, so a reader that kept the good part and skipped the rest
    // would fail here.
    for (const char* line : bad) EXPECT_FALSE(DailyData::FromText(good + line)) << line;
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(DailyDataTest, AnUnreadableStoredRecordIsKeptAsideAndTheHistoryStartsEmpty) {
    const std::string faulty = "{\"key\":3,\"value\":\"{\\\"id\\\":3,\\\"isSameDay\\\":true}\"}\n{broken\n";
    store.SetString("DAILY_DIC", faulty);
    testsupport::LogCapture log;
    daily.Init();
    EXPECT_EQ(daily.Count(), 0);
    // The copy holds the whole text, the readable first line included, although none of it enters
    // the history.
    EXPECT_EQ(store.GetString("DAILY_DIC_corrupt"), faulty);
    EXPECT_TRUE(log.HasError("The stored DAILY_DIC is unreadable, kept as DAILY_DIC_corrupt"));

    // The game goes on: a win is recorded and saved over the faulty text.
    WinDay(today);
    daily.Save();
    DailyData again{data, [this] { return today; }};
    again.Init();
    EXPECT_TRUE(again.ContainsSameDay(DailyData::GetID(today)));
    // Saving replaces the main record and leaves the copy alone.
    EXPECT_EQ(store.GetString("DAILY_DIC_corrupt"), faulty);
}

TEST_F(DailyDataTest, InitWithNothingStoredGivesAnEmptyHistory) {
    testsupport::LogCapture log;
    daily.Init();
    EXPECT_EQ(daily.Count(), 0);
    // A missing record is the normal first start, so it must not be logged as an error.
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace tripeaks
