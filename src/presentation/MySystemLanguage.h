#pragma once
// The languages the game knows, the file name of each language's table and the rule that
// picks a language from the device's language and country codes.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tripeaks {

// A language; the value is stable (stored and compared as an int), the member's name is
// the file name of its table.
enum class MySystemLanguage : int {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
    Hindi = 43,
    ChineseHK = 44,
    ChineseTW = 45,
    Croatian = 46,
    Malay = 47,
};

// Number of members (values 0 .. count - 1, without gaps).
inline constexpr int MySystemLanguageCount = 48;

// The member's name ("ChineseHK"), which is also its table's file name without ".json".
std::string_view MySystemLanguageName(MySystemLanguage language);

// The BCP-47 tag of the language, for the text system's choice of CJK faces and line
// breaking ("ja", "zh-Hans", "zh-Hant-HK"); "und" for Unknown.
std::string_view MySystemLanguageTag(MySystemLanguage language);

// True for the languages written right to left (Arabic, Hebrew): their screens mirror.
bool MySystemLanguageReadsRightToLeft(MySystemLanguage language);

// The member of that exact name, none for any other text.
std::optional<MySystemLanguage> MySystemLanguageFromName(std::string_view name);

// The language a device reports, compared exactly (case-sensitive) with the codes of
// each language; `country` is called only when the language code is "zh" (to tell
// Hong Kong and Taiwan from Simplified Chinese). Every other code gives Unknown.
MySystemLanguage MySystemLanguageFromDevice(std::string_view languageCode,
                                            const std::function<std::string()>& country);

}  // namespace tripeaks
