/*
 * Converts between stored text and values, and builds escaped links. The parsers build on each
 * other: dates and integer lists are cut by Split, and each piece must pass ParseInt, so one bad
 * piece rejects the whole text. Results that may fail come back as empty optionals, and the
 * counter helpers stop at the int limits instead of overflowing.
 */
#include "data/Utility.h"

#include "engine/core/Log.h"

#include <array>
#include <charconv>
#include <ctime>
#include <algorithm>
#include <limits>

namespace tripeaks {

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2200;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table; TryStr2DateTime tests the month first
    // and short-circuits before calling this.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

void AppendEscaped(std::string& out, std::string_view text, bool keepAt) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (char c : text) {
        // Plain char may be signed, and a negative value shifted right would index outside kHex.
        // As unsigned, byte 0xC3 gives "%C3": 0xC3 >> 4 is 12 and 0xC3 & 0x0F is 3.
        auto byte = static_cast<unsigned char>(c);
        bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                     (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                     byte == '~' || (keepAt && byte == '@');
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
}

}  // namespace

std::string Utility::DateTime2Str(Clock::time_point time) {
    std::time_t seconds = Clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The tm structure counts years from 1900 and months from 0, hence the two offsets, which
    // TryStr2DateTime takes off again.
    return std::to_string(local.tm_year + 1900) + ' ' + std::to_string(local.tm_mon + 1) + ' ' +
           std::to_string(local.tm_mday) + ' ' + std::to_string(local.tm_hour) + ' ' +
           std::to_string(local.tm_min) + ' ' + std::to_string(local.tm_sec);
}

std::optional<Utility::Clock::time_point> Utility::TryStr2DateTime(std::string_view text) {
    // Split keeps empty pieces, so a doubled or leading space among the first six fields yields an
    // empty piece that ParseInt refuses.
    std::vector<std::string_view> pieces = Split(text, ' ');
    if (pieces.size() < 6) return std::nullopt;
    int fields[6];
    for (int i = 0; i < 6; ++i) {
        std::optional<int> value = ParseInt(pieces[static_cast<std::size_t>(i)]);
        if (!value) return std::nullopt;
        fields[i] = *value;
    }
    auto [year, month, day, hour, minute, second] = fields;
    // Years the clock can hold (its nanosecond ticks span about 1678 to 2262).
    if (year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        return std::nullopt;
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;  // let the time zone rules decide summer time
    std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return Clock::from_time_t(seconds);
}

Utility::Clock::time_point Utility::Str2DateTime(std::string_view text, Clock::time_point fallback) {
    if (std::optional<Clock::time_point> time = TryStr2DateTime(text)) return *time;
    engine::Log::Error("The date text is malformed");
    return fallback;
}

std::vector<std::string_view> Utility::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        // The rest after the last separator is a piece too, even when empty: "a,b," cut at commas
        // gives "a", "b" and "". The pieces are views into the text, which must outlive them.
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::optional<int> Utility::ParseInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that doesn't fit, so the end must be checked as well:
    // "12x" reads 12 but leaves ptr at the x. A number outside the int range sets ec.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<std::vector<int>> Utility::ParseIntLines(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<int> values;
    // A trailing line feed would make an empty last piece and reject the whole list.
    for (std::string_view line : Split(text, '\n')) {
        std::optional<int> value = ParseInt(line);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::string Utility::JoinIntLines(const std::vector<int>& values) {
    std::string text;
    for (int value : values) {
        text += std::to_string(value);
        text += '\n';
    }
    // Takes off the last line feed so that ParseIntLines can read the text back; an empty list
    // gives empty text, which it refuses.
    if (!text.empty()) text.pop_back();
    return text;
}

int Utility::Increment(int value) { return value == std::numeric_limits<int>::max() ? value : value + 1; }

int Utility::Add(int value, int amount) {
    // Adding in long long keeps the sum exact until it is clamped: 2147483647 plus 5 stays
    // 2147483647.
    const long long sum = static_cast<long long>(value) + amount;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Utility::IsCompleteDeck(std::span<const int> ids) {
    constexpr int kDeckSize = 52;
    // With exactly 52 ids, all in range and none repeated, no card can be missing, so no final
    // count is needed. The range test below must come before the look-up in seen, which it guards.
    if (ids.size() != kDeckSize) return false;
    std::array<bool, kDeckSize> seen{};
    for (int id : ids) {
        if (id < 0 || id >= kDeckSize || seen[static_cast<std::size_t>(id)]) return false;
        seen[static_cast<std::size_t>(id)] = true;
    }
    return true;
}

std::string Utility::EscapeURL(std::string_view text) {
    std::string out;
    // Room for the worst case, in which each byte becomes three characters.
    out.reserve(text.size() * 3);
    AppendEscaped(out, text, false);
    return out;
}

std::string Utility::MailLink(std::string_view email, std::string_view subject, std::string_view body) {
    std::string link = "mailto:";
    AppendEscaped(link, email, true);
    link += "?subject=";
    AppendEscaped(link, subject, false);
    link += "&body=";
    AppendEscaped(link, body, false);
    return link;
}

bool Utility::EmailTo(std::string_view email, std::string_view subject, std::string_view body,
                      const UrlOpener& open) {
    // An empty opener is tested before the call, since calling an empty std::function throws; it
    // counts as a failure to open.
    if (open && open(MailLink(email, subject, body))) return true;
    engine::Log::Error("The mail composer could not be opened");
    return false;
}

}  // namespace tripeaks
