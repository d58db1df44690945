/*
 * Turns a language and country code into an ICU locale name and makes the daily screen's date
 * texts with it. The constructor settles the name once, checking it against ICU's own locale list,
 * and the name methods then go through Format, which builds a fresh formatter on each call. The
 * methods taking a game language put fixed rules on top, so the game language picks the layout
 * while the stored locale supplies the month and weekday names.
 */
#include "daily/DailyCulture.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "engine/core/Log.h"
#include "platform/MyAndroidJava.h"

namespace tripeaks {

namespace {
constexpr const char* kInvariant = "en_US_POSIX";

// Android still reports a few withdrawn language codes.
std::string CurrentCode(std::string_view language) {
    if (language == "in") return "id";
    if (language == "iw") return "he";
    if (language == "ji") return "yi";
    return std::string(language);
}

bool Letters(std::string_view code, std::size_t min, std::size_t max) {
    if (code.size() < min || code.size() > max) return false;
    return std::all_of(code.begin(), code.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// Whether ICU has data of this language (and, when given, of this country).
bool Known(const std::string& language, const std::string& country) {
    // With no country, the first locale of the language is enough. With one, the search goes on
    // past other countries of that language, so a known language with an unlisted country still
    // fails.
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) {
        if (language != available[i].getLanguage()) continue;
        if (country.empty() || country == available[i].getCountry()) return true;
    }
    return false;
}

// Counts UTF-8 characters by skipping continuation bytes (binary 10xxxxxx): "月" is three bytes but
// counts as one.
std::size_t CodePoints(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}
}  // namespace

DailyCulture::DailyCulture() : name(kInvariant) {}

// Delegating to the default constructor first makes the object a valid invariant culture, so the
// early return below needs no further work.
DailyCulture::DailyCulture(std::string_view language, std::string_view country) : DailyCulture() {
    std::string lang = CurrentCode(language);
    // Setting bit 0x20 lower-cases ASCII letters, and clearing it below upper-cases them. Other
    // bytes never become letters this way, so the Letters check still rejects them.
    std::transform(lang.begin(), lang.end(), lang.begin(), [](char c) { return static_cast<char>(c | 0x20); });
    std::string region(country);
    std::transform(region.begin(), region.end(), region.begin(), [](char c) { return static_cast<char>(c & ~0x20); });
    if (!Letters(lang, 2, 3) || !(region.empty() || Letters(region, 2, 2)) || !Known(lang, region)) {
        // An empty language falls back without a log line.
        if (!language.empty())
            engine::Log::Info("Daily screen: culture " + std::string(language) + "-" + std::string(country) +
                              " is unknown, using the invariant culture");
        return;
    }
    name = region.empty() ? lang : lang + "_" + region;
    invariant = false;
}

DailyCulture DailyCulture::FromDevice() {
    if (!MyAndroidJava::HasInstance()) return DailyCulture();
    MyAndroidJava& bridge = MyAndroidJava::GetInstance<MyAndroidJava>();
    return DailyCulture(bridge.GetLanguage(), bridge.GetCountry());
}

std::string DailyCulture::Format(int year, int month, int day, const char* pattern) const {
    UErrorCode status = U_ZERO_ERROR;
    // The calendar's days are Gregorian whatever the culture's own calendar (ar_SA, th_TH).
    const std::string locale = name + "@calendar=gregorian";
    icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(pattern), icu::Locale(locale.c_str()), status);
    if (U_FAILURE(status)) {
        engine::Log::Error("Daily screen: dates cannot be formatted for " + name);
        return {};
    }
    // The formatter takes ownership of the zone. It must be GMT because the date is passed as UTC
    // midnight; a zone west of it would print the day before.
    format.adoptTimeZone(icu::TimeZone::createTimeZone("GMT"));
    const std::chrono::sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                                     std::chrono::day{static_cast<unsigned>(day)}};
    // Days since 1970 times the milliseconds in a day: 6 January 2019 is day 17902, giving
    // 1546732800000.
    const UDate millis = static_cast<UDate>(date.time_since_epoch().count()) * 86400000.0;
    icu::UnicodeString out;
    format.format(millis, out);
    std::string text;
    out.toUTF8String(text);
    return text;
}

// Year and day only complete the date. A month outside 1..12 is clamped, so 13 gives December.
std::string DailyCulture::MonthName(int month) const { return Format(2019, std::clamp(month, 1, 12), 1, "MMM"); }

std::array<std::string, 7> DailyCulture::WeekdayNames() const {
    std::array<std::string, 7> names;
    // 6 to 12 January 2019: a Sunday to a Saturday.
    for (int i = 0; i < 7; ++i) names[static_cast<std::size_t>(i)] = Format(2019, 1, 6 + i, "EEE");
    return names;
}

std::string DailyCulture::MonthText(MySystemLanguage lang, int month) const {
    // Japanese month names are the bare numbers; the heading adds the 月 itself.
    if (lang == MySystemLanguage::Japanese) return Format(2019, std::clamp(month, 1, 12), 1, "M") + "月";
    return MonthName(month);
}

std::string DailyCulture::ChooseText(MySystemLanguage lang, int month, int day) const {
    const std::string d = std::to_string(day);
    switch (lang) {
        case MySystemLanguage::Japanese:
            return Format(2019, std::clamp(month, 1, 12), 1, "M") + "月 " + d + "日";
        case MySystemLanguage::ChineseSimplified:
        case MySystemLanguage::ChineseHK:
        case MySystemLanguage::ChineseTW:
            return std::to_string(month) + "月 " + d + "日";
        default:
            return MonthName(month) + " " + d;
    }
}

std::array<std::string, 7> DailyCulture::WeekTexts(MySystemLanguage lang) const {
    if (lang == MySystemLanguage::Indonesian) return {"Min", "Sen", "Sel", "Rab", "Kam", "Jum", "Sab"};
    return WeekdayNames();
}

int DailyCulture::TotalsFontSize(std::string_view allCount, std::string_view monthCount) {
    // The longer text sets the size, so both totals match. Lengths 3 and 11 give n = 11 and 45 -
    // 20 * 0.5 = 35; from 22 on, the min holds it at 25. The cast drops fractions: n = 3 gives
    // 42.27, so 42.
    const double n = static_cast<double>(std::max(CodePoints(allCount), CodePoints(monthCount)));
    return static_cast<int>(45.0 - 20.0 * std::min(1.0, n / 22.0));
}

}  // namespace tripeaks
