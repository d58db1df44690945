#pragma once
// The player's data: settings, coins, counters, first-time flags, the game in
// progress and the per-layout statistics. Holds no copy of any value: every property
// reads or writes its key of the preference store at once (the keys are MyString's).
// Booleans are stored as ints and read true exactly when the int is 1.

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "data/HonestStatistics.h"
#include "data/Statistics.h"

namespace engine {
class PrefStore;
class Time;
}  // namespace engine

namespace tripeaks {

class IDataReports;

// What SaveGame writes of a game that is being played.
struct GameInProgress {
    int moves = 0;
    float time = 0;  // seconds played
    int score = 0;
    std::string undoInfo;  // the move history text
    int undoCount = 0;
    int hintCount = 0;
};

class DataManager {
public:
    using Statistics = tripeaks::Statistics;
    using Clock = std::chrono::system_clock;
    // The scene controller's first start-up time; empty until it has loaded it.
    using FirstInTimeSource = std::function<std::optional<Clock::time_point>()>;
    // The platform's current screen orientation code.
    using OrientationSource = std::function<int()>;

    enum class GameMode { Win = 0, Random = 1, Daily = 2 };
    enum class ADTest { NotTest = 0, Defult_Ad = 1, Ad_Begin_5 = 2, BannerAd_2 = 3 };

    static constexpr int kLayoutCount = 4;
    static constexpr int kIntroductionRounds = 4;
    static constexpr int kAutoRotation = 5;  // the platform's code for automatic rotation
    static constexpr std::array<int, 3> needWinCount = {2, 3, 4};
    static constexpr std::array<int, 38> cardAniIndexs = {24, 26, 0,  7,  8,  25, 27, 1,  9,  10,
                                                          22, 24, 2,  11, 13, 23, 26, 3,  12, 16,
                                                          25, 27, 4,  14, 17, 22, 24, 5,  15, 18,
                                                          23, 26, 6,  19, 20, 21, 25, 27};

    // The player data of `store`; `time` gives "now", `random` the uniform draws and
    // `reports` receives the analytics reports. All must outlive this object, which
    // becomes Instance until it is destroyed.
    DataManager(engine::PrefStore& store, const engine::Time& time, std::mt19937& random,
                IDataReports& reports);
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // The scene's player data, null before creation and after destruction.
    static DataManager* Instance;

    // The per-layout statistics, element k for layout index k.
    std::array<Statistics, kLayoutCount> statistics;
    // Random deals won against random deals that could have been won.
    HonestStatistics honest;
    // The totals over all layouts (statistics screen).
    StatisticsTotals GetStatisticsTotals() const;
    // Clears every statistics value of every layout and both overall streaks.
    void ResetStatistics();

    // The store itself, for the subsystems that keep their own keys in it.
    engine::PrefStore& Store() const { return *store_; }
    void Save();
    bool HasKey(std::string_view key) const;
    // Keeps the unreadable text of `key` under key + "_corrupt" and logs it.
    void KeepCorrupt(std::string_view key);

    // Where the scene controller's first start-up time and the screen orientation
    // come from (the app wires these; without them the time is unset and the
    // orientation portrait).
    void SetFirstInTimeSource(FirstInTimeSource source) { firstInTimeSource_ = std::move(source); }
    void SetOrientationSource(OrientationSource source) { orientationSource_ = std::move(source); }

    // Settings.
    bool SettingSoundControl() const;
    void SetSettingSoundControl(bool value);
    bool SettingLockOrientation() const;
    // Locking first stores the current screen orientation in SettingOrientation.
    void SetSettingLockOrientation(bool value);
    int SettingOrientation() const;  // 1 portrait, 2 upside down, 3 landscape left, 4 right
    void SetSettingOrientation(int value);
    // The orientation to apply at start-up: the stored one when locked, else automatic.
    int StartupOrientation() const;
    bool SettingWinAnimation() const;
    void SetSettingWinAnimation(bool value);
    bool SettingAutoHint() const;
    void SetSettingAutoHint(bool value);
    bool SettingLeftHandMode() const;
    void SetSettingLeftHandMode(bool value);
    bool SettingAutoHideMenu() const;
    void SetSettingAutoHideMenu(bool value);
    bool SettingShowWinnable() const;
    void SetSettingShowWinnable(bool value);
    // Bit k allows layout k for new deals; a mask without any of the four layouts is
    // refused with an error.
    int SettingDifficulty() const;
    void SetSettingDifficulty(int mask);
    int SettingCardFront() const;
    void SetSettingCardFront(int value);
    int SettingCardBack() const;
    void SetSettingCardBack(int value);
    int SettingBG() const;
    void SetSettingBG(int value);

    // The game in progress.
    bool HaveData() const;
    GameMode Mode() const;
    void SetMode(GameMode mode);
    int GameDifficult() const;  // layout index of the current game
    void SetGameDifficult(int layout);
    // Stores the deal of the current game, one id per line.
    void SaveInitialBrand(const std::vector<int>& ids);
    // The stored deal. Empty when none is stored or the text is not a permutation of
    // the 52 card ids (then logged and kept as "INITIAL_BRAND_corrupt"): deal anew.
    std::vector<int> GetInitialBrand();
    int GameCurrentMove() const;
    float GameCurrentTime() const;
    int GameCurrentScore() const;  // default 500
    std::string UndoInfoStr() const;
    int UndoCount() const;
    void SetUndoCount(int value);
    int HintCount() const;
    void SetHintCount(int value);
    bool IsUndo() const;
    void SetIsUndo(bool value);
    bool IsShowDeadPanel() const;
    void SetIsShowDeadPanel(bool value);
    // Writes the game being played and "HAVE_DATA" = 1, or with no game only
    // "HAVE_DATA" = 0 (the previous record's other keys stay as they were).
    void SaveGame(const std::optional<GameInProgress>& playing);

    // Progress and counters.
    int CoinCount() const;
    void SetCoinCount(int value);
    int RealPlayCount() const;
    void SetRealPlayCount(int value);
    int RealWinCount() const;
    // Stores the count and reports it (win milestones).
    void SetRealWinCount(int value);
    int LostStreak() const;
    void SetLostStreak(int value);
    int LaunchCount() const;
    void SetLaunchCount(int value);
    std::string FirstInTime() const;
    void SetFirstInTime(std::string_view value);
    int LaunchCount_FB() const;
    void SetLaunchCount_FB(int value);
    std::string FirstInTime_FB() const;
    void SetFirstInTime_FB(std::string_view value);
    int RealWinCount_FB() const;
    void SetRealWinCount_FB(int value);
    bool CanShowFB() const;
    void SetCanShowFB(bool value);
    // The stored date text of `key` ("FIRST_LANCH_TIME" or "FIRST_LANCH_TIME_V1_1_3")
    // as a date-time; a missing text is logged, an unreadable one logged and kept under
    // key + "_corrupt", and both give the current time.
    Clock::time_point ReadDateTime(std::string_view key);
    std::string Layout_stategy() const;
    void SetLayout_stategy(std::string_view value);
    // The layout index for the next deal: the introduction order 0, 1, 2, 3 (group "A"
    // draws 2 or 3 within a day of the first start-up), then a layout the mask allows.
    int RandomSettingDifficulty();
    // Ends the layout introduction.
    void SetNotFirstRound();
    // The next win animation number; advances the stored position, wrapping at 38.
    int cardAniIndex();
    int VideoNeedWinCount() const;
    void SetVideoNeedWinCount(int value);
    int NextNeedWinCount() const;
    void SetNextNeedWinCount(int value);  // clamped to 0..2
    // The win panel closed with the video offer: a watched video (`click`) resets the
    // gap to 2 wins, a declined one lengthens it to 3, then 4.
    void UpdateVideoNeedWinCount(bool click);
    ADTest V6Test() const;
    void SetV6Test(ADTest group);
    // Coin price of theme item `i` of `key` ("LOCK_BG", "LOCK_CARDBACK",
    // "LOCK_CARDFACE"); 0 = free or bought.
    int GetResPrice(std::string_view key, int i) const;
    void UnLockRes(std::string_view key, int i);

    // First-time flags. The two read-once flags are true on their first read only.
    bool IsFirstInDaliy();
    bool IsFirstOpenWinPanel();
    bool IsShowSettingRedPoint() const;
    void SetIsShowSettingRedPoint(bool value);
    bool CanShowAutobuttonTip() const;
    void SetCanShowAutobuttonTip(bool value);
    bool FirstRoundAutoHint() const;
    void SetFirstRoundAutoHint(bool value);
    bool OpenedStatistic() const;
    void SetOpenedStatistic(bool value);
    bool OpenedTheme() const;
    void SetOpenedTheme(bool value);
    bool OpenedNewGameTip() const;
    void SetOpenedNewGameTip(bool value);
    bool OpenedNewThemeTip() const;
    void SetOpenedNewThemeTip(bool value);

    // Daily challenge record (parsed by the daily model).
    std::string DailyDicStr() const;
    void SetDailyDicStr(std::string_view value);
    int DailyGameID() const;
    void SetDailyGameID(int value);
    int DailyFirstChallenge() const;
    void SetDailyFirstChallenge(int value);
    int DailyLateChallenge() const;
    void SetDailyLateChallenge(int value);

private:
    bool GetBool(std::string_view key, bool defaultValue) const;
    void SetBool(std::string_view key, bool value);
    bool ReadOnce(std::string_view key);
    // The stored count under `key`, clamped to 0 and above.
    int Counter(std::string_view key, int defaultValue) const;
    int Draw(int count);

    engine::PrefStore* store_;
    const engine::Time* time_;
    std::mt19937* random_;
    IDataReports* reports_;
    FirstInTimeSource firstInTimeSource_;
    OrientationSource orientationSource_;
};

}  // namespace tripeaks
