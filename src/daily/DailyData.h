#pragma once
// The daily challenge record: the days won so far, each with its crown (gold when won
// on that very day, silver when won later), the day chosen on the calendar and the
// range of months the calendar may show. Day numbers count whole days from 1 June 2017
// (day 0); dates are local calendar dates without a time.
//
// One model per scene, reachable as Instance while it lives. The won days live in
// memory from Init on; a win changes them and writes them to the store at once, in the
// frame of the win (Save at pause and quit writes them again). Nothing is ever removed.

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace tripeaks {

class DataManager;

class DailyData {
public:
    using Date = std::chrono::year_month_day;
    // Today's local date.
    using TodaySource = std::function<Date()>;

    // One won day, stored by field name: {"id":600,"isSameDay":true}.
    struct Record {
        int id = 0;
        bool isSameDay = false;
        bool operator==(const Record&) const = default;
    };

    // Day 0.
    static constexpr Date startDay{std::chrono::year{2017}, std::chrono::June, std::chrono::day{1}};
    // The store's key of the won days and the key their unreadable text is kept under.
    static constexpr const char* kDicKey = "DAILY_DIC";

    // Over the player data `data` (must outlive the model); `today` gives the local
    // date (null: the system clock's). Becomes Instance until destroyed.
    explicit DailyData(DataManager& data, TodaySource today = nullptr);
    ~DailyData();
    DailyData(const DailyData&) = delete;
    DailyData& operator=(const DailyData&) = delete;

    // The scene's model; null before creation and after destruction.
    static DailyData* Instance;

    // --- day numbers and months (pure date arithmetic) ---
    // Whole days from startDay to `date` (negative before it).
    static int GetID(const Date& date);
    // The date of day `index`.
    static Date Index2Date(int index);
    // First day of the month before / after / of the given month (year wraps).
    static Date LastMonth(int year, int month);
    static Date LastMonth(const Date& date);
    static Date NextMonth(int year, int month);
    static Date NextMonth(const Date& date);
    static Date ThisMonth(int year, int month);
    static Date ThisMonth(const Date& date);
    // year × 12 + month, for comparing months.
    static int MonthIndex(const Date& date);
    // The local date of a wall-clock time.
    static Date LocalDate(std::chrono::system_clock::time_point time);

    // --- the stored text ("DAILY_DIC") ---
    // One line per won day in day order, each ended by a line feed.
    static std::string ToText(const std::map<int, Record>& dic);
    // The won days of a stored text; empty text gives an empty map; a line that is not
    // a day entry fails the whole text (logged) and gives nothing.
    static std::optional<std::map<int, Record>> FromText(std::string_view text);

    // --- lifecycle ---
    // Fills the won days from "DAILY_DIC". An unreadable text is kept under
    // "DAILY_DIC_corrupt" (logged) and the history starts empty.
    void Init();
    // Writes the won days to "DAILY_DIC".
    void Save();

    // --- the game ---
    // Day number of the chosen calendar day; also stored as "DAILY_CHOOSE_ID".
    int GameIndex();
    // A game was won: in Daily mode, crowns the day being played (once), widens the
    // first/latest won day, stores the won days at once and reports the crown count to
    // the games service.
    void GameWin();

    bool Contains(int id) const { return dic.count(id) != 0; }
    bool ContainsSameDay(int id) const;
    int Count() const { return static_cast<int>(dic.size()); }
    // Today's day is won.
    bool IsTodayChange() const { return Contains(TodayID()); }
    const std::map<int, Record>& Dic() const { return dic; }

    // --- the calendar's range ---
    Date Today() const { return today(); }
    int TodayID() const { return GetID(today()); }
    // Latest date the calendar offers: today, or the latest won day when later.
    Date LateDate() const;
    // Earliest: the first day of last month, or the first won day when earlier.
    Date FirstDate() const;
    // Whether a day lies in the months from FirstDate's to LateDate's.
    bool InRange(int id) const;

    // The calendar day currently chosen on the daily screen.
    int nowChooseYear = 2019;
    int nowChooseMonth = 1;
    int nowChooseDay = 25;

    // Final score of the won game, reported to the games service (default: the stored
    // current score).
    std::function<long()> scoreSource;
    // Runs when today's own game is won (the bottom bar hides its daily mark).
    std::function<void()> onTodayWon;

private:
    DataManager& data;
    TodaySource today;
    std::map<int, Record> dic;
};

void to_json(nlohmann::json& json, const DailyData::Record& record);
void from_json(const nlohmann::json& json, DailyData::Record& record);

}  // namespace tripeaks
