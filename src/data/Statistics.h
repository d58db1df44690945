#pragma once
// The statistics of one tableau layout. Nothing is cached: every property reads or
// writes the int stored under its key + the layout index (default 0) at once.

#include <array>
#include <string>
#include <string_view>

namespace engine {
class PrefStore;
}

namespace tripeaks {

// The totals over all four layouts shown by the statistics screen.
struct StatisticsTotals {
    int won = 0;
    int lost = 0;
    float rate = 0;        // percent
    int shortestTime = 0;  // seconds, 0 = none yet
    int averageTime = 0;   // seconds
    int fewestMoves = 0;   // 0 = none yet
    int winsWithoutUndo = 0;
    int highestScore = 0;
    int averageScore = 0;
    int longestCombo = 0;
    int currentStreak = 0;
    int longestStreak = 0;
};

class Statistics {
public:
    // The statistics of layout `id` (0..3) kept in `store`, which must outlive this.
    Statistics(engine::PrefStore& store, int id);

    // The layout index as the decimal text appended to every key.
    const std::string& id() const { return id_; }

    int GameWon() const;
    void SetGameWon(int value);
    int GameLost() const;
    void SetGameLost(int value);
    int GameSWT() const;  // shortest winning time, whole seconds; 0 = none yet
    void SetGameSWT(int value);
    int GameAWT() const;  // average winning time, whole seconds
    void SetGameAWT(int value);
    int GameFWM() const;  // fewest winning moves; 0 = none yet
    void SetGameFWM(int value);
    int GameWWU() const;  // wins without undo
    void SetGameWWU(int value);
    int HightestScore() const;
    void SetHightestScore(int value);
    int AverageScore() const;
    void SetAverageScore(int value);
    int MaxComboCount() const;
    void SetMaxComboCount(int value);
    int CWS() const;  // current winning streak on this layout
    void SetCWS(int value);
    int HWS() const;  // longest winning streak on this layout
    void SetHWS(int value);

    // The streaks over all layouts, under the bare keys (the same for every layout).
    int AllCWS() const;
    void SetAllCWS(int value);
    int AllHWS() const;
    void SetAllHWS(int value);

    // Percent of games won, 0 when none was won.
    float GameWonRate() const;

    // Records a won game: `seconds` is the game time truncated to whole seconds,
    // `score` the final score with its bonus, `usedUndo` the stored undo flag.
    void RecordWin(int seconds, int moves, int score, int longestCombo, bool usedUndo);
    // Records a game abandoned after play began: a loss here, both streaks broken.
    void RecordLoss();
    // Sets every value of this layout to 0 (the shared streaks are left alone).
    void Reset();

    // The totals over the four layouts, in layout order.
    static StatisticsTotals Totals(const std::array<Statistics, 4>& layouts);

private:
    int Read(std::string_view prefix) const;
    void Write(std::string_view prefix, int value);

    engine::PrefStore* store_;
    std::string id_;
};

}  // namespace tripeaks
