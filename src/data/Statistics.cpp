/*
 * Keeps one layout's figures as integers in a key-value store and folds finished games into them.
 * Layout values go through Read and Write, which append the layout index to the key; the streaks
 * over all layouts use the bare key and so are shared by every object on the same store. RecordWin
 * reads and writes back one value after another, so its later steps see what earlier ones stored.
 * Totals combines four such objects.
 */
#include "data/Statistics.h"

#include "data/MyString.h"
#include "data/Utility.h"
#include "engine/prefs/PrefStore.h"

#include <algorithm>
#include <cstdint>

namespace tripeaks {

namespace {

// The smallest non-zero value, 0 when all are 0.
int SmallestSet(int current, int candidate) {
    // A 0 stands for no record yet, so it can't pull the result down: 0 and 90 give 90, then 90
    // and 75 give 75, then 75 and 0 keep 75.
    if (candidate == 0) return current;
    return current == 0 ? candidate : std::min(current, candidate);
}

// Sums of products can pass the 32-bit range long before any single value does.
int Clamp32(std::int64_t value) {
    // Saturates where a plain cast would wrap: 2147483648 becomes 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

Statistics::Statistics(engine::PrefStore& store, int id) : store_(&store), id_(std::to_string(id)) {}

// Every statistics value is a count, a time or a score: never below 0. A damaged store
// may hold anything, and a negative win count would make the next win divide by zero.
int Statistics::Read(std::string_view prefix) const {
    return std::max(0, store_->GetInt(MyString::Format({prefix, id_}), 0));
}

void Statistics::Write(std::string_view prefix, int value) {
    store_->SetInt(MyString::Format({prefix, id_}), value);
}

int Statistics::GameWon() const { return Read(MyString::GAMES_WON); }
void Statistics::SetGameWon(int value) { Write(MyString::GAMES_WON, value); }
int Statistics::GameLost() const { return Read(MyString::GAMES_LOST); }
void Statistics::SetGameLost(int value) { Write(MyString::GAMES_LOST, value); }
int Statistics::GameSWT() const { return Read(MyString::SHORTEST_WINNGING_TIME); }
void Statistics::SetGameSWT(int value) { Write(MyString::SHORTEST_WINNGING_TIME, value); }
int Statistics::GameAWT() const { return Read(MyString::AVERAGE_WINNGING_TIME); }
void Statistics::SetGameAWT(int value) { Write(MyString::AVERAGE_WINNGING_TIME, value); }
int Statistics::GameFWM() const { return Read(MyString::FREWETS_WINNING_MOVES); }
void Statistics::SetGameFWM(int value) { Write(MyString::FREWETS_WINNING_MOVES, value); }
int Statistics::GameWWU() const { return Read(MyString::WINS_WITHOUT_UNDO); }
void Statistics::SetGameWWU(int value) { Write(MyString::WINS_WITHOUT_UNDO, value); }
int Statistics::HightestScore() const { return Read(MyString::HIGHTEST_SCORE); }
void Statistics::SetHightestScore(int value) { Write(MyString::HIGHTEST_SCORE, value); }
int Statistics::AverageScore() const { return Read(MyString::AVERAGE_SCORE); }
void Statistics::SetAverageScore(int value) { Write(MyString::AVERAGE_SCORE, value); }
int Statistics::MaxComboCount() const { return Read(MyString::MAX_COMBO_COUNT); }
void Statistics::SetMaxComboCount(int value) { Write(MyString::MAX_COMBO_COUNT, value); }
int Statistics::CWS() const { return Read(MyString::CURRENT_WINNING_STREAK); }
void Statistics::SetCWS(int value) { Write(MyString::CURRENT_WINNING_STREAK, value); }
int Statistics::HWS() const { return Read(MyString::HIGHTEST_WINNING_STREAK); }
void Statistics::SetHWS(int value) { Write(MyString::HIGHTEST_WINNING_STREAK, value); }

int Statistics::AllCWS() const { return std::max(0, store_->GetInt(MyString::CURRENT_WINNING_STREAK, 0)); }
void Statistics::SetAllCWS(int value) { store_->SetInt(MyString::CURRENT_WINNING_STREAK, value); }
int Statistics::AllHWS() const { return std::max(0, store_->GetInt(MyString::HIGHTEST_WINNING_STREAK, 0)); }
void Statistics::SetAllHWS(int value) { store_->SetInt(MyString::HIGHTEST_WINNING_STREAK, value); }

float Statistics::GameWonRate() const {
    int won = GameWon();
    // This also keeps 0 / 0 out of the division for a layout with no games.
    if (won == 0) return 0;
    // The sum is made in double because two large int counters could overflow when added; 3 won
    // and 1 lost give 75.
    return static_cast<float>(static_cast<double>(won) / (static_cast<double>(GameLost()) + won) * 100.0);
}

void Statistics::RecordWin(int seconds, int moves, int score, int longestCombo, bool usedUndo) {
    // Averages are kept as whole numbers and folded forward, so each win carries the
    // truncation of the previous average; 64-bit so the product cannot overflow.
    std::int64_t w0 = GameWon();
    // Both old values are read before the setters below overwrite them: with 3 wins averaging 100
    // seconds, a fourth of 61 gives (61 + 300) / 4 = 90.
    std::int64_t a0 = GameAWT();
    std::int64_t w1 = w0 + 1;
    SetGameWon(Clamp32(w1));
    SetGameAWT(Clamp32((seconds + w0 * a0) / w1));
    // A stored 0 means no win yet, so a first win sets the record although its time is not below
    // 0.
    if (GameSWT() == 0 || seconds < GameSWT()) SetGameSWT(seconds);
    if (GameFWM() == 0 || moves < GameFWM()) SetGameFWM(moves);
    if (MaxComboCount() < longestCombo) SetMaxComboCount(longestCombo);
    if (!usedUndo) SetGameWWU(Utility::Increment(GameWWU()));
    if (HightestScore() < score) SetHightestScore(score);
    // The older average is weighted with w1 - 1, the wins before this one: 500 over 3 wins and a
    // new score of 900 give (900 + 1500) / 4 = 600.
    SetAverageScore(Clamp32((score + static_cast<std::int64_t>(AverageScore()) * (w1 - 1)) / w1));
    SetCWS(Utility::Increment(CWS()));
    // The streak must be raised before this comparison, since CWS() reads the store again; a fifth
    // win in a row then lifts a record of 4 to 5.
    if (HWS() < CWS()) SetHWS(CWS());
    SetAllCWS(Utility::Increment(AllCWS()));
    if (AllHWS() < AllCWS()) SetAllHWS(AllCWS());
}

void Statistics::RecordLoss() {
    SetGameLost(Utility::Increment(GameLost()));
    SetCWS(0);
    SetAllCWS(0);
}

void Statistics::Reset() {
    // Write appends the layout index, so the streak prefixes here reach this layout's own keys and
    // not the bare shared ones.
    for (std::string_view prefix :
         {MyString::GAMES_WON, MyString::GAMES_LOST, MyString::SHORTEST_WINNGING_TIME,
          MyString::AVERAGE_WINNGING_TIME, MyString::FREWETS_WINNING_MOVES, MyString::WINS_WITHOUT_UNDO,
          MyString::HIGHTEST_SCORE, MyString::AVERAGE_SCORE, MyString::MAX_COMBO_COUNT,
          MyString::CURRENT_WINNING_STREAK, MyString::HIGHTEST_WINNING_STREAK})
        Write(prefix, 0);
}

StatisticsTotals Statistics::Totals(const std::array<Statistics, 4>& layouts) {
    StatisticsTotals totals;
    std::int64_t won = 0, lost = 0, wwu = 0, timeSum = 0, scoreSum = 0;
    for (const Statistics& s : layouts) {
        int w = s.GameWon();
        won += w;
        lost += s.GameLost();
        wwu += s.GameWWU();
        // An average times its wins gives back roughly the layout's sum, so layouts with more wins
        // weigh more: 2 wins at 100 seconds and 6 at 60 give 560 / 8 = 70, not 80.
        timeSum += static_cast<std::int64_t>(s.GameAWT()) * w;
        scoreSum += static_cast<std::int64_t>(s.AverageScore()) * w;
        totals.shortestTime = SmallestSet(totals.shortestTime, s.GameSWT());
        totals.fewestMoves = SmallestSet(totals.fewestMoves, s.GameFWM());
        totals.highestScore = std::max(totals.highestScore, s.HightestScore());
        totals.longestCombo = std::max(totals.longestCombo, s.MaxComboCount());
    }
    totals.won = Clamp32(won);
    totals.lost = Clamp32(lost);
    totals.winsWithoutUndo = Clamp32(wwu);
    // Without a win the rate and averages keep their initial 0, and the divisions by won are
    // skipped.
    if (won != 0) {
        totals.rate = static_cast<float>(static_cast<double>(won) / static_cast<double>(won + lost) * 100.0);
        totals.averageTime = Clamp32(timeSum / won);
        totals.averageScore = Clamp32(scoreSum / won);
    }
    totals.currentStreak = layouts[0].AllCWS();
    totals.longestStreak = layouts[0].AllHWS();
    return totals;
}

}  // namespace tripeaks
