/*
 * Plays wins and losses into the per-layout statistics of a `DataManager` and checks the counters,
 * averages, records and streaks that come out. Each value lives in the preference store under a
 * name ending in the layout's index, while the two overall streaks have unsuffixed names and are
 * shared by the layouts. `RecordWin` and `RecordLoss` change the stored values, the setters put a
 * layout into a chosen state first, and the totals and the reset work across the layouts. Nothing
 * is cached between the checks, so a value written straight into the store counts in the next
 * call.
 */
#include "data/Statistics.h"

#include "data/DataManager.h"
#include "data/DataReportRecorder.h"
#include "data/MyString.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>

#include <limits>

#include <cstdint>

namespace tripeaks {
namespace {

// The member order matters: `data` is built from the four members above it, and `first` refers
// into `data`, so both must come after what they use.
class StatisticsTest : public ::testing::Test {
protected:
    engine::PrefStore store;
    engine::Time time;
    std::mt19937 random{3};
    DataReportRecorder reports;
    DataManager data{store, time, random, reports};
    Statistics& first = data.statistics[0];
};

TEST_F(StatisticsTest, EachLayoutKeepsItsOwnKeys) {
    data.statistics[2].SetGameWon(4);
    EXPECT_EQ(store.GetInt("GAMES_WON2", 0), 4);
    EXPECT_EQ(data.statistics[2].id(), "2");
    EXPECT_EQ(data.statistics[0].GameWon(), 0);
}

TEST_F(StatisticsTest, WinsFoldTheAveragesWithTruncation) {
    // On a first win there is nothing to fold or compare with, so the averages, the shortest time
    // and the fewest moves are simply this game's values. The last argument tells whether undo was
    // used; false is what lets the wins-without-undo counter rise.
    first.RecordWin(95, 40, 3000, 6, false);
    EXPECT_EQ(first.GameWon(), 1);
    EXPECT_EQ(first.GameAWT(), 95);
    EXPECT_EQ(first.GameSWT(), 95);
    EXPECT_EQ(first.GameFWM(), 40);
    EXPECT_EQ(first.AverageScore(), 3000);
    EXPECT_EQ(first.HightestScore(), 3000);
    EXPECT_EQ(first.MaxComboCount(), 6);
    EXPECT_EQ(first.GameWWU(), 1);
    EXPECT_EQ(first.CWS(), 1);
    EXPECT_EQ(first.HWS(), 1);
    EXPECT_EQ(first.AllCWS(), 1);

    // The second win is slower, needs more moves and scores less, so the records must stay while
    // the averages move. Its score is odd to make the truncation visible: 5001 / 2 gives 2500. It
    // used undo, so that counter stays at 1 while the streak grows to 2.
    first.RecordWin(100, 50, 2001, 4, true);
    EXPECT_EQ(first.GameAWT(), 97);  // (100 + 95) / 2, not 97.5
    EXPECT_EQ(first.GameSWT(), 95);
    EXPECT_EQ(first.GameFWM(), 40);
    EXPECT_EQ(first.AverageScore(), 2500);  // (2001 + 3000) / 2
    EXPECT_EQ(first.HightestScore(), 3000);
    EXPECT_EQ(first.MaxComboCount(), 6);
    EXPECT_EQ(first.GameWWU(), 1);
    EXPECT_EQ(first.HWS(), 2);
    EXPECT_EQ(first.AllHWS(), 2);
}

TEST_F(StatisticsTest, AZeroTimeCountsAsNoTimeYet) {
    first.RecordWin(0, 0, 10, 0, false);
    EXPECT_EQ(first.GameSWT(), 0);
    // A stored 0 means that no record exists. A plain minimum of 0 and 120 would keep 0 for good,
    // so the first nonzero time and move count must replace it.
    first.RecordWin(120, 30, 10, 0, false);
    EXPECT_EQ(first.GameSWT(), 120);
    EXPECT_EQ(first.GameFWM(), 30);
}

TEST_F(StatisticsTest, LargeCountsDoNotOverflowTheAverage) {
    // The old total has to be rebuilt as count times average: 100000 * 50000 is 5,000,000,000,
    // beyond a 32-bit int. The product therefore needs 64 bits, and only the quotient is narrowed
    // back.
    first.SetGameWon(100000);
    first.SetGameAWT(50000);
    first.SetAverageScore(40000);
    first.RecordWin(100, 10, 100, 0, false);
    EXPECT_EQ(first.GameAWT(), static_cast<int>((100 + std::int64_t{100000} * 50000) / 100001));
    EXPECT_EQ(first.AverageScore(), static_cast<int>((100 + std::int64_t{100000} * 40000) / 100001));
}

TEST_F(StatisticsTest, CountersAtTheTopOfTheIntRangeStayThere) {
    constexpr int kTop = std::numeric_limits<int>::max();
    first.SetGameWon(kTop);
    first.SetGameWWU(kTop);
    first.SetCWS(kTop);
    first.SetAllCWS(kTop);
    // One more win would take each of these counters past the largest int, and signed overflow is
    // undefined in C++. They saturate instead. The longest streak started at 0 and follows the
    // current one up to the same top.
    first.RecordWin(100, 10, 100, 0, false);
    EXPECT_EQ(first.GameWon(), kTop);
    EXPECT_EQ(first.GameWWU(), kTop);
    EXPECT_EQ(first.CWS(), kTop);
    EXPECT_EQ(first.AllCWS(), kTop);
    EXPECT_EQ(first.HWS(), kTop);
    first.SetGameLost(kTop);
    first.RecordLoss();
    EXPECT_EQ(first.GameLost(), kTop);
}

TEST_F(StatisticsTest, NegativeStoredValuesCountAsZeroSoAWinNeverDividesByZero) {
    // A damaged store: every statistics key of layout 0 and both overall streaks at -1.
    for (const char* key : {"GAMES_WON0", "GAMES_LOST0", "SHORTEST_WINNGING_TIME0", "AVERAGE_WINNGING_TIME0",
                            "FREWETS_WINNING_MOVES0", "WINS_WITHOUT_UNDO0", "HIGHTEST_SCORE0", "AVERAGE_SCORE0",
                            "MAX_COMBO_COUNT0", "CURRENT_WINNING_STREAK0", "HIGHTEST_WINNING_STREAK0",
                            "CURRENT_WINNING_STREAK", "HIGHTEST_WINNING_STREAK"})
        store.SetInt(key, -1);
    // With a stored count of -1, adding this win would make the divisor 0. Reading -1 as 0 makes
    // this an ordinary first win: count 1 and averages of 95 and 3000. A negative record is
    // likewise no record, so it does not beat the real time or moves.
    first.RecordWin(95, 40, 3000, 6, false);
    EXPECT_EQ(first.GameWon(), 1);
    EXPECT_EQ(first.GameAWT(), 95);
    EXPECT_EQ(first.AverageScore(), 3000);
    EXPECT_EQ(first.GameSWT(), 95);
    EXPECT_EQ(first.GameFWM(), 40);
    EXPECT_EQ(first.GameWWU(), 1);
    EXPECT_EQ(first.CWS(), 1);
    EXPECT_EQ(first.HWS(), 1);
    EXPECT_EQ(first.AllCWS(), 1);
    EXPECT_EQ(first.AllHWS(), 1);
    // The smallest int and -5 both read as 0, which leaves layout 1 with no games and a rate of 0.
    // The totals then hold only layout 0's single win.
    store.SetInt("GAMES_WON1", std::numeric_limits<int>::min());
    store.SetInt("GAMES_LOST1", -5);
    EXPECT_EQ(data.statistics[1].GameWonRate(), 0.0f);
    const StatisticsTotals totals = data.GetStatisticsTotals();
    EXPECT_EQ(totals.won, 1);
    EXPECT_EQ(totals.lost, 0);
    EXPECT_EQ(totals.averageScore, 3000);
}

TEST_F(StatisticsTest, ALossBreaksThatLayoutsStreakAndTheOverallOne) {
    // The overall streak runs across layouts: these two wins make it 2, though each layout has
    // only 1. The loss zeroes layout 2's streak and the overall one, but not layout 1's, and the
    // longest streaks keep their values.
    data.statistics[1].RecordWin(60, 20, 100, 1, false);
    data.statistics[2].RecordWin(60, 20, 100, 1, false);
    data.statistics[2].RecordLoss();
    EXPECT_EQ(data.statistics[2].GameLost(), 1);
    EXPECT_EQ(data.statistics[2].CWS(), 0);
    EXPECT_EQ(data.statistics[2].HWS(), 1);
    EXPECT_EQ(data.statistics[1].CWS(), 1);
    EXPECT_EQ(data.statistics[2].AllCWS(), 0);
    EXPECT_EQ(data.statistics[2].AllHWS(), 2);
}

TEST_F(StatisticsTest, WinRateIsAPercentOfGamesPlayed) {
    // No games and no wins both give 0, the first without dividing by zero. Afterwards 3 wins and
    // 1 loss give 3 / 4, so 75.
    EXPECT_EQ(first.GameWonRate(), 0);
    first.SetGameLost(5);
    EXPECT_EQ(first.GameWonRate(), 0);
    first.SetGameWon(3);
    first.SetGameLost(1);
    EXPECT_FLOAT_EQ(first.GameWonRate(), 75.0f);
}

TEST_F(StatisticsTest, TotalsOverAllLayouts) {
    StatisticsTotals none = data.GetStatisticsTotals();
    EXPECT_EQ(none.won, 0);
    EXPECT_EQ(none.rate, 0);
    EXPECT_EQ(none.averageTime, 0);
    EXPECT_EQ(none.averageScore, 0);

    // This layout has a shortest time but no wins. The layouts without a time hold 0, and they
    // must be passed over in the search for the minimum.
    data.statistics[1].SetGameSWT(80);
    EXPECT_EQ(data.GetStatisticsTotals().shortestTime, 80);

    data.statistics[0].RecordWin(100, 50, 1000, 3, false);
    data.statistics[0].RecordWin(50, 30, 2000, 5, true);  // awt 75, avg score 1500
    data.statistics[3].RecordWin(200, 60, 900, 9, false);
    data.statistics[3].RecordLoss();
    // Averages are weighted by each layout's wins, not averaged per layout: (75 * 2 + 200) / 3
    // truncates to 116, where the plain mean of 75 and 200 would be 137. The three wins in a row
    // span layouts 0 and 3, hence a longest streak of 3 although no layout has more than 2.
    StatisticsTotals totals = data.GetStatisticsTotals();
    EXPECT_EQ(totals.won, 3);
    EXPECT_EQ(totals.lost, 1);
    EXPECT_FLOAT_EQ(totals.rate, 75.0f);
    EXPECT_EQ(totals.shortestTime, 50);
    EXPECT_EQ(totals.fewestMoves, 30);
    EXPECT_EQ(totals.averageTime, (75 * 2 + 200) / 3);
    EXPECT_EQ(totals.averageScore, (1500 * 2 + 900) / 3);
    EXPECT_EQ(totals.winsWithoutUndo, 2);
    EXPECT_EQ(totals.highestScore, 2000);
    EXPECT_EQ(totals.longestCombo, 9);
    EXPECT_EQ(totals.currentStreak, 0);
    EXPECT_EQ(totals.longestStreak, 3);
}

TEST_F(StatisticsTest, ResetClearsEveryStatisticAndNothingElse) {
    for (Statistics& s : data.statistics) {
        // A win, a loss and another win leave each checked statistic nonzero, the current streak
        // included, so one that the reset skipped would show up below.
        s.RecordWin(70, 25, 800, 4, false);
        s.RecordLoss();
        s.RecordWin(70, 25, 800, 4, false);
    }
    data.SetCoinCount(120);
    data.SetRealWinCount(8);
    data.SetLostStreak(2);
    data.ResetStatistics();
    for (const Statistics& s : data.statistics) {
        for (int value : {s.GameWon(), s.GameLost(), s.GameSWT(), s.GameAWT(), s.GameFWM(), s.GameWWU(),
                          s.HightestScore(), s.AverageScore(), s.MaxComboCount(), s.CWS(), s.HWS()})
            EXPECT_EQ(value, 0) << "layout " << s.id();
    }
    EXPECT_EQ(data.statistics[0].AllCWS(), 0);
    EXPECT_EQ(data.statistics[0].AllHWS(), 0);
    EXPECT_EQ(data.CoinCount(), 120);
    EXPECT_EQ(data.RealWinCount(), 8);
    EXPECT_EQ(data.LostStreak(), 2);
}

}  // namespace
}  // namespace tripeaks
