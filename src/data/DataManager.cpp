/*
 * Gives the game typed access to its key-value store: settings, the game in progress, counters,
 * prices, one-time flags and the daily record. Getters read the store at each call and setters
 * write straight to it, so no second copy can go stale; Save is a separate step that hands over to
 * the store's own Save. Because stored data may be damaged, counts are raised to at least 0 and
 * the mode, the layout and the card animation position are checked when read. Texts that fail to
 * parse as a deal or a time are copied aside through CorruptData before a fallback is used.
 */
#include "data/DataManager.h"

#include "data/CorruptData.h"
#include "data/IDataReports.h"
#include "data/MyString.h"
#include "data/Utility.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefStore.h"

#include <algorithm>
#include <cmath>

namespace tripeaks {

// Set by the constructor and cleared by the destructor of the same object, so it is null while no
// manager is registered.
DataManager* DataManager::Instance = nullptr;

namespace {

// One bit per layout, bit i standing for layout i; four layouts would give 16 - 1 = 15.
constexpr int kAllLayouts = (1 << DataManager::kLayoutCount) - 1;
// Used both when no orientation source is set and when no orientation is stored.
constexpr int kPortrait = 1;
// The longest game time read back from the store, in seconds (about 31 years).
constexpr float kMaxGameTime = 1e9f;

// The number follows the key directly, without a separator: "X" and 2 give "X2".
std::string IndexedKey(std::string_view key, int i) { return MyString::Format({key, std::to_string(i)}); }

}  // namespace

// The four statistics, numbered 0 to 3, and the honest record work on the same store as the
// manager. Only pointers to the arguments are kept, so the store, clock, generator and reports
// must outlive this object.
DataManager::DataManager(engine::PrefStore& store, const engine::Time& time, std::mt19937& random,
                         IDataReports& reports)
    : statistics{{{store, 0}, {store, 1}, {store, 2}, {store, 3}}},
      honest(store),
      store_(&store),
      time_(&time),
      random_(&random),
      reports_(&reports) {
    // A second manager is still fully built and works on its store; it just does not take over
    // Instance.
    if (Instance != nullptr) {
        engine::Log::Error("DataManager already exists");
        return;
    }
    Instance = this;
}

DataManager::~DataManager() {
    // Only the registered object clears the pointer, so destroying a second one leaves the first
    // reachable.
    if (Instance == this) Instance = nullptr;
}

StatisticsTotals DataManager::GetStatisticsTotals() const { return Statistics::Totals(statistics); }

void DataManager::ResetStatistics() {
    for (Statistics& s : statistics) s.Reset();
    statistics[0].SetAllCWS(0);
    statistics[0].SetAllHWS(0);
    honest.Reset();
}

void DataManager::Save() { store_->Save(); }
bool DataManager::HasKey(std::string_view key) const { return store_->HasKey(key); }
void DataManager::KeepCorrupt(std::string_view key) { CorruptData::Keep(*store_, key); }

bool DataManager::GetBool(std::string_view key, bool defaultValue) const {
    // Only a stored 1 is true. Any other number, such as 7, reads as false even when the default
    // is true, because the default counts only for a missing key.
    return store_->GetInt(key, defaultValue ? 1 : 0) == 1;
}

void DataManager::SetBool(std::string_view key, bool value) { store_->SetInt(key, value ? 1 : 0); }

// Answers true on the first call for a key and false from then on: a missing key reads as 1, and
// the call itself writes 0. Asking uses the flag up, so a caller that needs the answer twice must
// keep it.
bool DataManager::ReadOnce(std::string_view key) {
    int value = store_->GetInt(key, 1);
    store_->SetInt(key, 0);
    return value == 1;
}

int DataManager::Counter(std::string_view key, int defaultValue) const {
    // A count, a score or a balance is never below 0; a damaged store may hold anything,
    // and every reader does arithmetic with it.
    return std::max(0, store_->GetInt(key, defaultValue));
}

// Draws evenly from 0 to count - 1, both included. The count must be at least 1, since the
// distribution needs a lower bound no greater than its upper one. Each draw advances the generator
// passed to the constructor.
int DataManager::Draw(int count) { return std::uniform_int_distribution<int>(0, count - 1)(*random_); }

// Settings.
bool DataManager::SettingSoundControl() const { return GetBool(MyString::SETTING_SOUND_CONTROL, true); }
void DataManager::SetSettingSoundControl(bool value) { SetBool(MyString::SETTING_SOUND_CONTROL, value); }
bool DataManager::SettingLockOrientation() const { return GetBool(MyString::SETTING_LOCK_ORIENTATION, false); }
void DataManager::SetSettingLockOrientation(bool value) {
    // Locking freezes the orientation the source reports at this moment. Unlocking leaves that
    // number in the store, where StartupOrientation ignores it until the lock is on again.
    if (value) SetSettingOrientation(orientationSource_ ? orientationSource_() : kPortrait);
    SetBool(MyString::SETTING_LOCK_ORIENTATION, value);
}
int DataManager::SettingOrientation() const { return store_->GetInt(MyString::SETTING_ORIENTATION, kPortrait); }
void DataManager::SetSettingOrientation(int value) { store_->SetInt(MyString::SETTING_ORIENTATION, value); }
int DataManager::StartupOrientation() const {
    return SettingLockOrientation() ? SettingOrientation() : kAutoRotation;
}
bool DataManager::SettingWinAnimation() const { return GetBool(MyString::SETTING_WINANIMATION, true); }
void DataManager::SetSettingWinAnimation(bool value) { SetBool(MyString::SETTING_WINANIMATION, value); }
bool DataManager::SettingAutoHint() const { return GetBool(MyString::SETTING_AUTOHINTS, true); }
void DataManager::SetSettingAutoHint(bool value) { SetBool(MyString::SETTING_AUTOHINTS, value); }
bool DataManager::SettingLeftHandMode() const { return GetBool(MyString::SETTING_LEFTHANDMODE, false); }
void DataManager::SetSettingLeftHandMode(bool value) { SetBool(MyString::SETTING_LEFTHANDMODE, value); }
bool DataManager::SettingAutoHideMenu() const { return GetBool(MyString::SETTING_AUTOHIDEMENU, true); }
void DataManager::SetSettingAutoHideMenu(bool value) { SetBool(MyString::SETTING_AUTOHIDEMENU, value); }
bool DataManager::SettingShowWinnable() const { return GetBool(MyString::SETTING_SHOW_WINNABLE, false); }
void DataManager::SetSettingShowWinnable(bool value) { SetBool(MyString::SETTING_SHOW_WINNABLE, value); }
int DataManager::SettingDifficulty() const { return store_->GetInt(MyString::SETTING_DIFFICULTY, kAllLayouts); }
void DataManager::SetSettingDifficulty(int mask) {
    // Refuses only a mask without a single known layout bit. Higher bits are stored as given and
    // do no harm, since RandomSettingDifficulty looks at the layout bits alone.
    if ((mask & kAllLayouts) == 0) {
        engine::Log::Error("The layout mask allows no layout");
        return;
    }
    store_->SetInt(MyString::SETTING_DIFFICULTY, mask);
}
int DataManager::SettingCardFront() const { return store_->GetInt(MyString::SETTING_CARDS_FRONT, 0); }
void DataManager::SetSettingCardFront(int value) { store_->SetInt(MyString::SETTING_CARDS_FRONT, value); }
int DataManager::SettingCardBack() const { return store_->GetInt(MyString::SETTING_CARDS_BACK, 0); }
void DataManager::SetSettingCardBack(int value) { store_->SetInt(MyString::SETTING_CARDS_BACK, value); }
int DataManager::SettingBG() const { return store_->GetInt(MyString::SETTING_BG, 0); }
void DataManager::SetSettingBG(int value) { store_->SetInt(MyString::SETTING_BG, value); }

// The game in progress.
bool DataManager::HaveData() const { return GetBool(MyString::HAVE_DATA, false); }
DataManager::GameMode DataManager::Mode() const {
    int mode = store_->GetInt(MyString::GAME_MODE, 0);
    // The check takes Daily as the highest mode, so a mode numbered above it would be read back as
    // Win.
    if (mode < 0 || mode > static_cast<int>(GameMode::Daily)) {
        engine::Log::Error("The stored GAME_MODE is unknown");
        return GameMode::Win;
    }
    return static_cast<GameMode>(mode);
}
void DataManager::SetMode(GameMode mode) { store_->SetInt(MyString::GAME_MODE, static_cast<int>(mode)); }
int DataManager::GameDifficult() const {
    const int layout = store_->GetInt(MyString::GAMEDATA_DIFFICULT, 0);
    if (layout >= 0 && layout < kLayoutCount) return layout;
    // One answer for every reader: the table, its fitting and the statistics all take
    // the layout that is then played.
    engine::Log::Error("The stored GAMEDATA_DIFFICULT is out of range");
    return 0;
}
void DataManager::SetGameDifficult(int layout) { store_->SetInt(MyString::GAMEDATA_DIFFICULT, layout); }

// Keeps the ids in the order given. GetInitialBrand accepts nothing but a complete deck, so a
// partial list saved here would be rejected on reading.
void DataManager::SaveInitialBrand(const std::vector<int>& ids) {
    store_->SetString(MyString::INITIAL_BRAND, Utility::JoinIntLines(ids));
}

// An empty result means there is no usable deal, whether the key is missing or its text is faulty;
// only faulty text is logged and copied aside. That text stays under its key, so each further call
// reports it again until SaveInitialBrand overwrites it.
std::vector<int> DataManager::GetInitialBrand() {
    if (!store_->HasKey(MyString::INITIAL_BRAND)) return {};
    std::optional<std::vector<int>> ids = Utility::ParseIntLines(store_->GetString(MyString::INITIAL_BRAND));
    // A deal is exactly the 52 card ids, each once; anything else would lay out a
    // broken table, so the caller deals anew.
    const bool valid = ids && Utility::IsCompleteDeck(*ids);
    if (!valid) {
        KeepCorrupt(MyString::INITIAL_BRAND);
        return {};
    }
    return *ids;
}

int DataManager::GameCurrentMove() const {
    const int moves = store_->GetInt(MyString::CURRENT_MOVES, 0);
    if (moves >= 0) return moves;
    // A negative count would also hide the restored game from the loss accounting.
    engine::Log::Error("The stored CURRENT_MOVES is out of range");
    return 0;
}
float DataManager::GameCurrentTime() const {
    const float seconds = store_->GetFloat(MyString::CURRENT_TIME, 0.0f);
    // NaN would stop the game clock for good, and a time beyond the int range cannot
    // be shown or counted in whole seconds.
    if (std::isfinite(seconds) && seconds >= 0.0f && seconds <= kMaxGameTime) return seconds;
    engine::Log::Error("The stored CURRENT_TIME is out of range");
    return 0.0f;
}
// With nothing stored the score reads as 500, while a stored negative score reads as 0.
int DataManager::GameCurrentScore() const { return Counter(MyString::CURRENT_SCORE, 500); }
std::string DataManager::UndoInfoStr() const { return store_->GetString(MyString::UNDO_INFO); }
int DataManager::UndoCount() const { return Counter(MyString::UNDO_COUNT, 0); }
void DataManager::SetUndoCount(int value) { store_->SetInt(MyString::UNDO_COUNT, value); }
int DataManager::HintCount() const { return Counter(MyString::HINT_COUNT, 0); }
void DataManager::SetHintCount(int value) { store_->SetInt(MyString::HINT_COUNT, value); }
bool DataManager::IsUndo() const { return GetBool(MyString::IS_UNDO, false); }
void DataManager::SetIsUndo(bool value) { SetBool(MyString::IS_UNDO, value); }
bool DataManager::IsShowDeadPanel() const { return GetBool(MyString::IS_SHOW_DEAD_PANEL, false); }
void DataManager::SetIsShowDeadPanel(bool value) { SetBool(MyString::IS_SHOW_DEAD_PANEL, value); }

// Without a game only the flag is lowered; the old fields stay in the store, so they mean
// something only while HaveData is true. The deal, the mode and the layout are not written here
// but through their own setters.
void DataManager::SaveGame(const std::optional<GameInProgress>& playing) {
    if (!playing) {
        SetBool(MyString::HAVE_DATA, false);
        return;
    }
    store_->SetInt(MyString::CURRENT_MOVES, playing->moves);
    store_->SetFloat(MyString::CURRENT_TIME, playing->time);
    store_->SetInt(MyString::CURRENT_SCORE, playing->score);
    store_->SetString(MyString::UNDO_INFO, playing->undoInfo);
    store_->SetInt(MyString::UNDO_COUNT, playing->undoCount);
    store_->SetInt(MyString::HINT_COUNT, playing->hintCount);
    // Last, so a record is only marked complete once all of it is written.
    SetBool(MyString::HAVE_DATA, true);
}

// Progress and counters.
int DataManager::CoinCount() const { return Counter(MyString::COIN_COUNT, 0); }
void DataManager::SetCoinCount(int value) { store_->SetInt(MyString::COIN_COUNT, value); }
int DataManager::RealPlayCount() const { return Counter(MyString::REAL_PLAY_COUNT, 0); }
void DataManager::SetRealPlayCount(int value) { store_->SetInt(MyString::REAL_PLAY_COUNT, value); }
int DataManager::RealWinCount() const { return Counter(MyString::REAL_WIN_COUNT, 0); }
// Every write also passes the count to the reports, even when the value has not changed.
void DataManager::SetRealWinCount(int value) {
    store_->SetInt(MyString::REAL_WIN_COUNT, value);
    reports_->ReportWinMilestone(value);
}
int DataManager::LostStreak() const { return Counter(MyString::LOST_STREAK, 0); }
void DataManager::SetLostStreak(int value) { store_->SetInt(MyString::LOST_STREAK, value); }
int DataManager::LaunchCount() const { return Counter(MyString::LAUNCH_COUNT, 0); }
void DataManager::SetLaunchCount(int value) { store_->SetInt(MyString::LAUNCH_COUNT, value); }
std::string DataManager::FirstInTime() const { return store_->GetString(MyString::FIRST_LANCH_TIME); }
void DataManager::SetFirstInTime(std::string_view value) { store_->SetString(MyString::FIRST_LANCH_TIME, value); }
// Counted under its own key, apart from LaunchCount, so setting one leaves the other as it was.
int DataManager::LaunchCount_FB() const { return Counter(MyString::LAUNCH_COUNT_V1_1_3, 0); }
void DataManager::SetLaunchCount_FB(int value) { store_->SetInt(MyString::LAUNCH_COUNT_V1_1_3, value); }
std::string DataManager::FirstInTime_FB() const { return store_->GetString(MyString::FIRST_LANCH_TIME_V1_1_3); }
void DataManager::SetFirstInTime_FB(std::string_view value) {
    store_->SetString(MyString::FIRST_LANCH_TIME_V1_1_3, value);
}
int DataManager::RealWinCount_FB() const { return Counter(MyString::REAL_WIN_COUNT_V1_1_3, 0); }
void DataManager::SetRealWinCount_FB(int value) { store_->SetInt(MyString::REAL_WIN_COUNT_V1_1_3, value); }
bool DataManager::CanShowFB() const { return GetBool(MyString::CAN_SHOW_FEEDBACK, true); }
void DataManager::SetCanShowFB(bool value) { SetBool(MyString::CAN_SHOW_FEEDBACK, value); }

// A missing and an unreadable time both give the present time, so the caller cannot tell a
// fallback from a stored value. The fallback is not written back, and a later call therefore
// returns a later time.
DataManager::Clock::time_point DataManager::ReadDateTime(std::string_view key) {
    if (!store_->HasKey(key)) {
        engine::Log::Error(MyString::Format({"The stored ", key, " is missing"}));
        return time_->Now();
    }
    if (std::optional<Clock::time_point> time = Utility::TryStr2DateTime(store_->GetString(key))) return *time;
    KeepCorrupt(key);
    return time_->Now();
}

std::string DataManager::Layout_stategy() const { return store_->GetString(MyString::LAYOUT_STATEGY); }
void DataManager::SetLayout_stategy(std::string_view value) { store_->SetString(MyString::LAYOUT_STATEGY, value); }

// Chooses a layout in two stages. During the introduction the round number is itself the layout, 0
// first, then 1 and so on, which requires kIntroductionRounds to be no more than kLayoutCount.
// Afterwards the layout is drawn evenly from those the mask allows. Each call advances the round
// counter or the generator, so call it once per deal and keep the answer.
int DataManager::RandomSettingDifficulty() {
    // A negative count can only come from damaged data; it restarts the introduction
    // rather than naming a layout that does not exist.
    int round = std::max(0, store_->GetInt(MyString::FIRST_ROUND, 0));
    if (round < kIntroductionRounds) {
        std::optional<Clock::time_point> firstIn = firstInTimeSource_ ? firstInTimeSource_() : std::nullopt;
        bool groupA = Layout_stategy().starts_with('A');
        // In its first 24 hours group A gets 2 + 0 or 2 + 1, so layout 2 or 3. The round counter
        // stays where it is, and the introduction goes on once the day has passed. Without a known
        // first time the introduction runs at once.
        if (groupA && firstIn && time_->Now() - *firstIn < std::chrono::hours(24)) return 2 + Draw(2);
        store_->SetInt(MyString::FIRST_ROUND, round + 1);
        return round;
    }
    int mask = SettingDifficulty();
    // SetSettingDifficulty refuses such a mask, but a damaged store may hold one. Without this
    // step the list below would be empty and Draw would get a count of 0.
    if ((mask & kAllLayouts) == 0) {
        engine::Log::Error("The layout mask allows no layout");
        mask = kAllLayouts;
    }
    std::vector<int> allowed;
    // A mask of 5, binary 101, gives the list 0, 2; Draw(2) then picks position 0 or 1 in that
    // list, not a layout number.
    for (int layout = 0; layout < kLayoutCount; ++layout)
        if (mask & (1 << layout)) allowed.push_back(layout);
    return allowed[static_cast<std::size_t>(Draw(static_cast<int>(allowed.size())))];
}

// Ends the introduction at once, and with it the first-day rule for group A, which is tested only
// while rounds remain.
void DataManager::SetNotFirstRound() { store_->SetInt(MyString::FIRST_ROUND, kIntroductionRounds); }

// Returns the entry at the stored position and moves the position on, so successive calls walk the
// table in order and then start over. With three entries, position 2 returns the last one and
// stores 0.
int DataManager::cardAniIndex() {
    int position = store_->GetInt(MyString::CARDANIINDEX, 0);
    if (position < 0 || position >= static_cast<int>(cardAniIndexs.size())) {
        engine::Log::Error("The stored CARDANIINDEX is out of range");
        position = 0;
    }
    int next = position + 1;
    store_->SetInt(MyString::CARDANIINDEX, next == static_cast<int>(cardAniIndexs.size()) ? 0 : next);
    return cardAniIndexs[static_cast<std::size_t>(position)];
}

int DataManager::VideoNeedWinCount() const { return store_->GetInt(MyString::VIDEO_NEED_WIN_COUNT, 4); }
void DataManager::SetVideoNeedWinCount(int value) { store_->SetInt(MyString::VIDEO_NEED_WIN_COUNT, value); }
int DataManager::NextNeedWinCount() const { return store_->GetInt(MyString::VIDEO_WIN_NEXT_COUNT, 0); }
void DataManager::SetNextNeedWinCount(int value) {
    // The upper bound is the last index of needWinCount, so a position written here can be used to
    // index it.
    store_->SetInt(MyString::VIDEO_WIN_NEXT_COUNT, std::clamp(value, 0, static_cast<int>(needWinCount.size()) - 1));
}

// A click returns to the first entry; otherwise the position moves on by one and stays at the
// last. With three entries it would go 0, 1, 2, 2. The entry reached is copied to the key that
// VideoNeedWinCount reads, so position and count change together.
void DataManager::UpdateVideoNeedWinCount(bool click) {
    // Read back after the clamped write, so needWinCount is never indexed outside it
    // even when the stored value was damaged.
    const int last = static_cast<int>(needWinCount.size()) - 1;
    // Clamping before the + 1 also keeps the sum from overflowing when the store holds the largest
    // int.
    SetNextNeedWinCount(click ? 0 : std::clamp(NextNeedWinCount(), 0, last) + 1);
    SetVideoNeedWinCount(needWinCount[static_cast<std::size_t>(NextNeedWinCount())]);
}

DataManager::ADTest DataManager::V6Test() const { return static_cast<ADTest>(store_->GetInt(MyString::V6TEST, 0)); }
void DataManager::SetV6Test(ADTest group) { store_->SetInt(MyString::V6TEST, static_cast<int>(group)); }

// Returns what the item still costs, 0 meaning free or unlocked. A stored number takes the place
// of the default: item 1 under LOCK_BG costs 239 until UnLockRes stores 0 for it. Any other key,
// or an index not named here, is free.
int DataManager::GetResPrice(std::string_view key, int i) const {
    int defaultPrice = 0;
    if (key == MyString::LOCK_BG) {
        if (i == 1) defaultPrice = 239;
        else if (i == 2) defaultPrice = 119;
        else if (i == 3) defaultPrice = 299;
    } else if (key == MyString::LOCK_CARDBACK) {
        if (i == 1) defaultPrice = 239;
        else if (i == 2 || i == 4) defaultPrice = 119;
    }
    // Items without a price are free and never stored.
    if (defaultPrice == 0) return 0;
    return store_->GetInt(IndexedKey(key, i), defaultPrice);
}

// Unlocking is nothing more than a stored price of 0. The coin balance is not touched, so taking
// the payment is up to the caller.
void DataManager::UnLockRes(std::string_view key, int i) { store_->SetInt(IndexedKey(key, i), 0); }

// First-time flags.
bool DataManager::IsFirstInDaliy() { return ReadOnce(MyString::IS_FIRST_IN_DALIY); }
bool DataManager::IsFirstOpenWinPanel() { return ReadOnce(MyString::IS_FIRST_OPEN_WINPANEL); }
bool DataManager::IsShowSettingRedPoint() const { return GetBool(MyString::IS_SHOW_SETTINGREDPOINT, false); }
void DataManager::SetIsShowSettingRedPoint(bool value) { SetBool(MyString::IS_SHOW_SETTINGREDPOINT, value); }
// Reading leaves this flag alone, unlike the two above that use ReadOnce; it stays true until the
// setter writes false.
bool DataManager::CanShowAutobuttonTip() const { return GetBool(MyString::SHOW_AUTOBUTTON_TIP, true); }
void DataManager::SetCanShowAutobuttonTip(bool value) { SetBool(MyString::SHOW_AUTOBUTTON_TIP, value); }
bool DataManager::FirstRoundAutoHint() const { return GetBool(MyString::FIRSTROUND_AUTOHINT, true); }
void DataManager::SetFirstRoundAutoHint(bool value) { SetBool(MyString::FIRSTROUND_AUTOHINT, value); }
bool DataManager::OpenedStatistic() const { return GetBool(MyString::OPENEDSTATISTIC, false); }
void DataManager::SetOpenedStatistic(bool value) { SetBool(MyString::OPENEDSTATISTIC, value); }
bool DataManager::OpenedTheme() const { return GetBool(MyString::OPENEDTHEME, false); }
void DataManager::SetOpenedTheme(bool value) { SetBool(MyString::OPENEDTHEME, value); }
bool DataManager::OpenedNewGameTip() const { return GetBool(MyString::OPENED_NEWGAMETIP, false); }
void DataManager::SetOpenedNewGameTip(bool value) { SetBool(MyString::OPENED_NEWGAMETIP, value); }
bool DataManager::OpenedNewThemeTip() const { return GetBool(MyString::OPENED_NEWTHEMETIP, false); }
void DataManager::SetOpenedNewThemeTip(bool value) { SetBool(MyString::OPENED_NEWTHEMETIP, value); }

// Daily challenge record.
std::string DataManager::DailyDicStr() const { return store_->GetString(MyString::DAILY_DIC); }
void DataManager::SetDailyDicStr(std::string_view value) { store_->SetString(MyString::DAILY_DIC, value); }
// Unlike the counters, this number is returned exactly as stored, negative ones included. A 0 may
// be stored or may mean that the key is missing.
int DataManager::DailyGameID() const { return store_->GetInt(MyString::DAILY_CHOOSE_ID, 0); }
void DataManager::SetDailyGameID(int value) { store_->SetInt(MyString::DAILY_CHOOSE_ID, value); }
int DataManager::DailyFirstChallenge() const { return store_->GetInt(MyString::DAILY_FIRST_CHALLENGE, 0); }
void DataManager::SetDailyFirstChallenge(int value) { store_->SetInt(MyString::DAILY_FIRST_CHALLENGE, value); }
int DataManager::DailyLateChallenge() const { return store_->GetInt(MyString::DAILY_LATE_CHALLENGE, 0); }
void DataManager::SetDailyLateChallenge(int value) { store_->SetInt(MyString::DAILY_LATE_CHALLENGE, value); }

}  // namespace tripeaks
