/*
 * Maps a language value to its table name and text tag, and maps names and device codes back to
 * values, using only compile-time tables. The name and tag arrays are indexed by the enum's
 * number, so both lookups are one bounds-checked access, and the reverse name lookup scans the
 * same array. Device codes go through a separate list of pairs, because several codes can select
 * one language. Chinese is settled before that list is searched, since its variant depends on the
 * country.
 */
#include "presentation/MySystemLanguage.h"

#include <array>
#include <utility>

namespace tripeaks {
namespace {

using L = MySystemLanguage;

// The position is the enum value, so the order must follow the enum exactly: index 44 has to be
// "ChineseHK". Extra entries fail to compile, but missing ones would silently leave empty names at
// the end.
constexpr std::array<std::string_view, MySystemLanguageCount> names = {
    "Afrikaans",  "Arabic",     "Basque",    "Belarusian", "Bulgarian",
    "Catalan",    "Chinese",    "Czech",     "Danish",     "Dutch",
    "English",    "Estonian",   "Faroese",   "Finnish",    "French",
    "German",     "Greek",      "Hebrew",    "Hungarian",  "Icelandic",
    "Indonesian", "Italian",    "Japanese",  "Korean",     "Latvian",
    "Lithuanian", "Norwegian",  "Polish",    "Portuguese", "Romanian",
    "Russian",    "SerboCroatian", "Slovak", "Slovenian",  "Spanish",
    "Swedish",    "Thai",       "Turkish",   "Ukrainian",  "Vietnamese",
    "ChineseSimplified", "ChineseTraditional", "Unknown", "Hindi", "ChineseHK",
    "ChineseTW",  "Croatian",   "Malay",
};

// BCP-47 tags in member order. Chinese needs its script (and region) so the text
// system picks the Simplified or Traditional face.
constexpr std::array<std::string_view, MySystemLanguageCount> tags = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
    "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
    "id", "it", "ja", "ko", "lv", "lt", "nb", "pl", "pt", "ro",
    "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi",
    "zh-Hans", "zh-Hant", "und", "hi", "zh-Hant-HK", "zh-Hant-TW", "hr", "ms",
};

// Device language codes other than "zh". Android's locale still reports the withdrawn
// codes "in" (Indonesian) and "iw" (Hebrew) on many devices, and "no" for Norwegian on
// some, so those select their language as well.
constexpr std::pair<std::string_view, L> codes[] = {
    {"af", L::Afrikaans}, {"ar", L::Arabic},     {"eu", L::Basque},     {"be", L::Belarusian},
    {"bg", L::Bulgarian}, {"ca", L::Catalan},    {"cs", L::Czech},      {"da", L::Danish},
    {"nl", L::Dutch},     {"en", L::English},    {"et", L::Estonian},   {"fo", L::Faroese},
    {"fi", L::Finnish},   {"fr", L::French},     {"de", L::German},     {"el", L::Greek},
    {"he", L::Hebrew},    {"iw", L::Hebrew},     {"hu", L::Hungarian},  {"is", L::Icelandic},
    {"id", L::Indonesian}, {"in", L::Indonesian}, {"it", L::Italian},   {"ja", L::Japanese},
    {"ko", L::Korean},    {"lv", L::Latvian},    {"lt", L::Lithuanian}, {"nb", L::Norwegian},
    {"nn", L::Norwegian}, {"no", L::Norwegian},  {"pl", L::Polish},     {"pt", L::Portuguese},
    {"ro", L::Romanian},  {"ru", L::Russian},    {"sr", L::SerboCroatian}, {"sk", L::Slovak},
    {"sl", L::Slovenian}, {"es", L::Spanish},    {"sv", L::Swedish},    {"th", L::Thai},
    {"tr", L::Turkish},   {"uk", L::Ukrainian},  {"vi", L::Vietnamese}, {"hi", L::Hindi},
    {"hr", L::Croatian},  {"ms", L::Malay},
};

}  // namespace

std::string_view MySystemLanguageName(MySystemLanguage language) {
    const int value = static_cast<int>(language);
    // A value cast from an arbitrary int can lie outside the table, and indexing with it would be
    // undefined. Both -1 and 48 therefore give the text of Unknown.
    if (value < 0 || value >= MySystemLanguageCount) return "Unknown";
    return names[static_cast<std::size_t>(value)];
}

std::string_view MySystemLanguageTag(MySystemLanguage language) {
    const int value = static_cast<int>(language);
    if (value < 0 || value >= MySystemLanguageCount) return "und";
    return tags[static_cast<std::size_t>(value)];
}

bool MySystemLanguageReadsRightToLeft(MySystemLanguage language) {
    return language == L::Arabic || language == L::Hebrew;
}

std::optional<MySystemLanguage> MySystemLanguageFromName(std::string_view name) {
    // The index of the match is the language value, e.g. "Hindi" at 43. The comparison is exact,
    // so "hindi" finds nothing, while "Unknown" is a real entry and yields the Unknown member, not
    // an empty result.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<MySystemLanguage>(i);
    }
    return std::nullopt;
}

MySystemLanguage MySystemLanguageFromDevice(std::string_view languageCode,
                                            const std::function<std::string()>& country) {
    if (languageCode == "zh") {
        // Calling an empty std::function would throw, so an absent callback counts as an empty
        // region and ends at Simplified Chinese, as does a region such as "SG".
        const std::string region = country ? country() : std::string();
        if (region == "TW") return L::ChineseTW;
        if (region == "HK") return L::ChineseHK;
        return L::ChineseSimplified;
    }
    // The whole code must match, so "en" is found but "en-US" falls through to Unknown. Each code
    // occurs once, so the order of the pairs does not affect the result.
    for (const auto& [code, language] : codes) {
        if (code == languageCode) return language;
    }
    return L::Unknown;
}

}  // namespace tripeaks
