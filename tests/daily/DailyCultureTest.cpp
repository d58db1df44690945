/*
 * Compares the calendar's texts with literals. The culture comes from a device's language and
 * country, while the game's language is passed with each call, so the two can disagree: Chinese
 * and Japanese games write month numbers, the others take the culture's month name. A culture that
 * is not recognised turns into an invariant English one as a whole. The last test reads a
 * character list from the source tree and compares it with the names the cultures give.
 */
#include "daily/DailyCulture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tripeaks {
namespace {

using L = MySystemLanguage;

TEST(DailyCulture, MonthAndWeekdayNamesFollowTheDeviceCulture) {
    struct Case {
        const char* language;
        const char* country;
        L game;
        const char* january;      // the month heading
        const char* choose;       // 25 January chosen
        const char* sunday;
        const char* saturday;
    } cases[] = {
        {"en", "US", L::English, "Jan", "Jan 25", "Sun", "Sat"},
        {"de", "DE", L::German, "Jan.", "Jan. 25", "So.", "Sa."},
        {"ja", "JP", L::Japanese, "1月", "1月 25日", "日", "土"},
        {"zh", "CN", L::ChineseSimplified, "1月", "1月 25日", "周日", "周六"},
        {"zh", "HK", L::ChineseHK, "1月", "1月 25日", "週日", "週六"},
        {"zh", "TW", L::ChineseTW, "1月", "1月 25日", "週日", "週六"},
        {"ar", "EG", L::Arabic, "يناير", "يناير 25", "الأحد", "السبت"},
        // The kingdom's own calendar is not the calendar's: Gregorian months.
        {"ar", "SA", L::Arabic, "يناير", "يناير 25", "الأحد", "السبت"},
        // Android's old code for Indonesian; the weekday labels are the game's own.
        {"in", "ID", L::Indonesian, "Jan", "Jan 25", "Min", "Sab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + "-" + c.country);
        DailyCulture culture(c.language, c.country);
        // The invariant culture also says "Jan" and "Sun", so without this check the en-US row
        // would pass on the fallback.
        EXPECT_FALSE(culture.Invariant());
        EXPECT_EQ(culture.MonthText(c.game, 1), c.january);
        EXPECT_EQ(culture.ChooseText(c.game, 1, 25), c.choose);
        const auto week = culture.WeekTexts(c.game);
        EXPECT_EQ(week[0], c.sunday);
        EXPECT_EQ(week[6], c.saturday);
    }
}

TEST(DailyCulture, ChineseChosenDaysUseTheMonthNumberWhateverTheCulture) {
    // A Chinese game on an English device: the month number, not "Dec".
    EXPECT_EQ(DailyCulture("en", "US").ChooseText(L::ChineseTW, 12, 3), "12月 3日");
    EXPECT_EQ(DailyCulture("en", "US").MonthText(L::Japanese, 12), "12月");
    // The month name comes from the device culture, not from the game's language: an English game
    // on a German device shows "März".
    EXPECT_EQ(DailyCulture("de", "DE").ChooseText(L::English, 3, 9), "März 9");
}

TEST(DailyCulture, UnknownCulturesFallBackToTheInvariantOne) {
    // A known language is not enough: "de" with the country "D1" gives "Jan", not the German
    // "Jan.".
    const std::pair<const char*, const char*> unknown[] = {{"xx", "YY"}, {"en", "ZZ"}, {"", ""}, {"e n", "US"}, {"de", "D1"}};
    for (const auto& [language, country] : unknown) {
        DailyCulture culture(language, country);
        EXPECT_TRUE(culture.Invariant()) << language << "-" << country;
        EXPECT_EQ(culture.MonthName(1), "Jan");
        EXPECT_EQ(culture.WeekdayNames()[0], "Sun");
        EXPECT_EQ(culture.WeekdayNames()[6], "Sat");
    }
    EXPECT_EQ(DailyCulture().ChooseText(L::English, 12, 31), "Dec 31");
}

TEST(DailyCulture, BothTotalsShareTheSizeOfTheLongerText) {
    struct Case {
        const char* all;
        const char* month;
        int size;
    } cases[] = {
        {"总共：12", "本月：3", 40},                       // 5 characters: 45 - 20 × 5/22
        {"Total: 12", "This month: 3", 33},                // 13 characters
        {"Insgesamt: 120", "Diesen Monat: 3", 31},         // 15 characters
        {"", "", 45},
        {"Total crowns collected: 100", "Crowns this month: 3", 25},  // past 22: the smallest
    };
    for (const Case& c : cases) {
        // Length is counted in characters, not bytes: "总共：12" is 5 characters but 11 UTF-8 bytes,
        // which would give 45 - 20 × 11/22 = 35 instead of 40.
        EXPECT_EQ(DailyCulture::TotalsFontSize(c.all, c.month), c.size) << c.all;
        // Swapping the arguments must give the same size, since the longer text decides wherever
        // it stands.
        EXPECT_EQ(DailyCulture::TotalsFontSize(c.month, c.all), c.size) << c.all;
    }
}

}  // namespace
}  // namespace tripeaks

namespace tripeaks {
namespace {

// The CJK fonts are cut down to the characters the game shows; the calendar's ICU
// names must be among them (assets/Bundle/daily/calendar-characters.json feeds the cut).
TEST(DailyCulture, TheFontCutKeepsEveryCjkMonthAndWeekdayName) {
    std::ifstream in(std::string(TRIPEAKS_SOURCE_DIR) + "/assets/Bundle/daily/calendar-characters.json");
    // Stops here when the file cannot be opened; otherwise every name below would be reported as
    // missing.
    ASSERT_TRUE(in);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::pair<const char*, const char*> cultures[] = {{"ja", "JP"}, {"zh", "CN"}, {"zh", "HK"}, {"zh", "TW"}, {"ko", "KR"}};
    for (const auto& [language, country] : cultures) {
        DailyCulture culture(language, country);
        std::vector<std::string> names;
        for (int m = 1; m <= 12; ++m) names.push_back(culture.MonthName(m));
        for (const std::string& day : culture.WeekdayNames()) names.push_back(day);
        // The quotes are part of the search: a bare "1月" would also be found inside "11月".
        for (const std::string& name : names)
            EXPECT_NE(kept.find("\"" + name + "\""), std::string::npos) << language << "-" << country << ": " << name;
    }
}

}  // namespace
}  // namespace tripeaks
