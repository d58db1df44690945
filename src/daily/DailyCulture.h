#pragma once
// The culture of the daily screen's dates and the texts made from it: abbreviated
// month and weekday names from ICU for the device's language and country, with the
// screen's own rules for Japanese, Chinese and Indonesian. A culture the platform
// does not know falls back to the invariant one (English names: "Jan", "Sun").

#include <array>
#include <string>
#include <string_view>

#include "presentation/MySystemLanguage.h"

namespace tripeaks {

class DailyCulture {
public:
    // The invariant culture.
    DailyCulture();
    // The specific culture of a device language and country code ("de", "DE"; "zh",
    // "TW"); unknown names give the invariant culture.
    DailyCulture(std::string_view language, std::string_view country);

    // The culture of the device bridge's language and country.
    static DailyCulture FromDevice();

    // The ICU locale name in use ("de_DE"; "en_US_POSIX" for the invariant culture).
    const std::string& Name() const { return name; }
    bool Invariant() const { return invariant; }

    // Abbreviated month name (pattern "MMM") of month 1..12.
    std::string MonthName(int month) const;
    // Abbreviated weekday names (pattern "ddd"), Sunday first.
    std::array<std::string, 7> WeekdayNames() const;

    // --- the screen's texts, by the current game language `lang` ---
    // The month heading: the "MMM" name, for Japanese followed by "月".
    std::string MonthText(MySystemLanguage lang, int month) const;
    // The chosen day: "1月 25日" (Japanese with its month name, Chinese with the month
    // number) or "Jan 25".
    std::string ChooseText(MySystemLanguage lang, int month, int day) const;
    // The seven weekday labels, Sunday first (Indonesian has fixed labels).
    std::array<std::string, 7> WeekTexts(MySystemLanguage lang) const;

    // The font size both totals share: 45 shrinking to 25 as the longer text grows to
    // 22 characters.
    static int TotalsFontSize(std::string_view allCount, std::string_view monthCount);

private:
    // Formats the date (UTC midnight of year-month-day) with an ICU pattern.
    std::string Format(int year, int month, int day, const char* pattern) const;

    std::string name;
    bool invariant = true;
};

}  // namespace tripeaks
