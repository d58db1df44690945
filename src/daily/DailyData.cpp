/*
 * Keeps the won daily days in a map ordered by day number and converts between day numbers,
 * calendar dates, months and the stored text. Init fills the map from the store, GameWin adds a
 * day and saves at once, and Save writes the whole map through the DataManager. The first and
 * latest won day and the day in play are held by the DataManager, not by the map, so the
 * calendar's range draws on both. GameIndex stores the number of the chosen day there, and GameWin
 * reads the day to crown from the same place.
 */
#include "daily/DailyData.h"

#include <ctime>
#include <limits>

#include <nlohmann/json.hpp>

#include "data/BoundedJson.h"
#include "data/CorruptData.h"
#include "data/DataManager.h"
#include "data/JsonDictionary.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "platform/GPSManager.h"

namespace tripeaks {

namespace {
using namespace std::chrono;

// Leaderboard of each layout and the crown achievement, as the games service names them.
const char* const kLayoutBoards[] = {"daily_tripeaks", "daily_airplane", "daily_pyramid", "daily_flowers"};
constexpr const char* kCrownAchievement = "daily_crowns";

// The record text of one won day, compact and in field order.
std::string RecordText(const DailyData::Record& record) {
    nlohmann::ordered_json json;
    json["id"] = record.id;
    json["isSameDay"] = record.isSameDay;
    // Without an indent, dump() emits no line break, so a record stays on the single line that the
    // stored text gives each day.
    return json.dump();
}

// Strict on the two fields: each must be present with its own type, else the answer is nullopt and
// FromText gives up the whole text. Further fields are ignored.
std::optional<DailyData::Record> ParseRecord(std::string_view text) {
    std::optional<nlohmann::json> json = BoundedJson::Parse(text, JsonDictionary::kMaxLineBytes, JsonDictionary::kMaxDepth);
    if (!json || !json->is_object()) return std::nullopt;
    auto id = json->find("id");
    auto same = json->find("isSameDay");
    if (id == json->end() || !id->is_number_integer() || same == json->end() || !same->is_boolean())
        return std::nullopt;
    // Read as 64 bits first, so that a number such as 3000000000 is refused by the range test
    // instead of being narrowed into some other day.
    const auto value = id->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return DailyData::Record{static_cast<int>(value), same->get<bool>()};
}
}  // namespace

DailyData* DailyData::Instance = nullptr;

DailyData::DailyData(DataManager& data, TodaySource today)
    : data(data), today(today ? std::move(today) : TodaySource([] { return LocalDate(system_clock::now()); })) {
    // this->data names the member; the plain name would be the constructor's parameter. The
    // captured pointer cannot go stale through a copy, because copying is deleted.
    scoreSource = [this] { return static_cast<long>(this->data.GameCurrentScore()); };
    Instance = this;
}

// A newer model may have taken over Instance already; destroying the older one must not clear it.
DailyData::~DailyData() {
    if (Instance == this) Instance = nullptr;
}

// Both dates become plain day counts, so month lengths and leap years need no handling: 1 July
// 2017 gives 30 and 31 May 2017 gives -1.
int DailyData::GetID(const Date& date) {
    return static_cast<int>((sys_days{date} - sys_days{startDay}).count());
}

DailyData::Date DailyData::Index2Date(int index) { return Date{sys_days{startDay} + days{index}}; }

DailyData::Date DailyData::ThisMonth(int year, int month) {
    // Months outside 1..12 roll into the neighbouring years.
    const int zeroBased = year * 12 + (month - 1);
    // Integer division truncates toward zero, so a negative total is rounded down by hand to keep
    // m within 1..12. Month 0 of 2019 gives zeroBased 24227, hence y = 2018 and m = 12.
    const int y = zeroBased >= 0 ? zeroBased / 12 : -((-zeroBased + 11) / 12);
    const int m = zeroBased - y * 12 + 1;
    return Date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)}, std::chrono::day{1}};
}
DailyData::Date DailyData::ThisMonth(const Date& date) {
    return Date{date.year(), date.month(), std::chrono::day{1}};
}
DailyData::Date DailyData::LastMonth(int year, int month) { return ThisMonth(year, month - 1); }
// Moves to day 1 before stepping: taking a month off 31 March directly would give 31 February,
// which is not a valid date.
DailyData::Date DailyData::LastMonth(const Date& date) { return ThisMonth(date) - months{1}; }
DailyData::Date DailyData::NextMonth(int year, int month) { return ThisMonth(year, month + 1); }
DailyData::Date DailyData::NextMonth(const Date& date) { return ThisMonth(date) + months{1}; }

// Neighbouring months differ by 1 across a year's end too: December 2018 is 24228, January 2019 is
// 24229.
int DailyData::MonthIndex(const Date& date) {
    return static_cast<int>(date.year()) * 12 + static_cast<int>(static_cast<unsigned>(date.month()));
}

DailyData::Date DailyData::LocalDate(system_clock::time_point time) {
    const std::time_t t = system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0, hence the two offsets.
    return Date{std::chrono::year{local.tm_year + 1900}, std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

std::string DailyData::ToText(const std::map<int, Record>& dic) {
    std::map<int, std::string> lines;
    for (const auto& [id, record] : dic) lines.emplace(id, RecordText(record));
    return JsonDictionary::ToJson(lines);
}

std::optional<std::map<int, DailyData::Record>> DailyData::FromText(std::string_view text) {
    std::optional<std::map<int, std::string>> lines = JsonDictionary::ToDictinary<int, std::string>(text);
    if (!lines) return std::nullopt;
    std::map<int, Record> dic;
    for (const auto& [id, value] : *lines) {
        std::optional<Record> record = ParseRecord(value);
        if (!record) {
            engine::Log::Error("The daily record has a malformed day " + std::to_string(id));
            return std::nullopt;
        }
        // The key decides which day the entry crowns; a differing inner id is not trusted.
        record->id = id;
        dic.emplace(id, *record);
    }
    return dic;
}

// Clears first, so a repeated call replaces the days instead of mixing two readings. A missing key
// is an ordinary first start and leaves the map empty.
void DailyData::Init() {
    dic.clear();
    engine::PrefStore& store = data.Store();
    if (!store.HasKey(kDicKey)) return;
    if (std::optional<std::map<int, Record>> read = FromText(store.GetString(kDicKey))) {
        dic = std::move(*read);
        return;
    }
    CorruptData::Keep(store, kDicKey);
}

void DailyData::Save() { data.SetDailyDicStr(ToText(dic)); }

int DailyData::GameIndex() {
    const Date chosen{std::chrono::year{nowChooseYear}, std::chrono::month{static_cast<unsigned>(nowChooseMonth)},
                      std::chrono::day{static_cast<unsigned>(nowChooseDay)}};
    // The panel sets day 0 when a month offers nothing to play; that, or a day such as 31 April,
    // is not a valid date. The first of the month then stands in, so GetID gets a real date.
    const int id = GetID(chosen.ok() ? chosen : ThisMonth(nowChooseYear, nowChooseMonth));
    data.SetDailyGameID(id);
    return id;
}

bool DailyData::ContainsSameDay(int id) const {
    auto it = dic.find(id);
    return it != dic.end() && it->second.isSameDay;
}

void DailyData::GameWin() {
    if (data.Mode() != DataManager::GameMode::Daily) return;
    GPSManager* gps = GPSManager::instance;
    const int layout = data.GameDifficult();
    // The layout number indexes kLayoutBoards, so the bound of 4 must follow the table's size. A
    // layout outside it reports no score but can still earn the crown.
    if (gps && layout >= 0 && layout < 4) gps->ReportScore(scoreSource ? scoreSource() : 0, kLayoutBoards[layout]);
    const int g = data.DailyGameID();
    if (!Contains(g)) {
        const int todayId = TodayID();
        // Tested before the day is added below, since an empty map marks the first win, which sets
        // both bounds. Later wins move at most one: with bounds 100 and 120, day 90 moves the
        // first, 130 the latest and 110 neither.
        if (dic.empty()) {
            data.SetDailyFirstChallenge(g);
            data.SetDailyLateChallenge(g);
        } else if (g < data.DailyFirstChallenge()) {
            data.SetDailyFirstChallenge(g);
        } else if (data.DailyLateChallenge() < g) {
            data.SetDailyLateChallenge(g);
        }
        // The crown's kind is fixed here: the Contains test above keeps a replay on another day
        // from changing it.
        dic.emplace(g, Record{g, todayId == g});
        // The crown is stored in the frame of the win, with the win's statistics: a
        // kill after the win keeps both.
        Save();
        engine::Log::Info("Daily challenge: day " + std::to_string(g) + (todayId == g ? " crowned gold" : " crowned silver"));
        if (todayId == g && onTodayWon) onTodayWon();
    }
    if (gps) {
        // Runs after a replay of a crowned day as well, and passes the total number of crowns, not
        // a step of one.
        gps->AddIncrementAchievement(kCrownAchievement, Count());
        gps->ReportTotalCrowns(Count());
    }
}

// The latest won day can lie after today, for instance when the device's date was set back; the
// range then still reaches it.
DailyData::Date DailyData::LateDate() const {
    const Date now = today();
    if (dic.empty()) return now;
    const Date late = Index2Date(data.DailyLateChallenge());
    return sys_days{late} > sys_days{now} ? late : now;
}

DailyData::Date DailyData::FirstDate() const {
    const Date first = LastMonth(today());
    if (dic.empty()) return first;
    const Date won = Index2Date(data.DailyFirstChallenge());
    return sys_days{won} < sys_days{first} ? won : first;
}

// Compares whole months, so a day later than today still counts as in range when it falls in the
// last month.
bool DailyData::InRange(int id) const {
    const int month = MonthIndex(Index2Date(id));
    return month >= MonthIndex(FirstDate()) && month <= MonthIndex(LateDate());
}

void to_json(nlohmann::json& json, const DailyData::Record& record) {
    json = nlohmann::json{{"id", record.id}, {"isSameDay", record.isSameDay}};
}

// at() throws on a missing field, whereas ParseRecord, which reads the stored text, answers
// nullopt.
void from_json(const nlohmann::json& json, DailyData::Record& record) {
    record.id = json.at("id").get<int>();
    record.isSameDay = json.at("isSameDay").get<bool>();
}

}  // namespace tripeaks
