// Which language a device's language and country codes select, and the table file
// names of the languages.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "presentation/MySystemLanguage.h"

namespace {

using tripeaks::MySystemLanguage;
using tripeaks::MySystemLanguageFromDevice;

struct DeviceCase {
    // Neither string may be null, since the test builds a std::string from both; a device without
    // a region is written as an empty country.
    const char* language;
    const char* country;
    MySystemLanguage expected;
};

// The language code decides alone except for "zh", where the country picks between the Chinese
// variants and an unrecognised one falls back to Simplified. Codes are matched whole: "de-DE" is
// not split at the hyphen and ends as Unknown. Older and newer codes of one language, such as "iw"
// and "he", must lead to the same value.
TEST(LanguageDeviceCodes, SelectTheLanguageOfTheirCode) {
    const DeviceCase cases[] = {
        {"zh", "TW", MySystemLanguage::ChineseTW},
        {"zh", "HK", MySystemLanguage::ChineseHK},
        {"zh", "CN", MySystemLanguage::ChineseSimplified},
        {"zh", "SG", MySystemLanguage::ChineseSimplified},
        {"zh", "", MySystemLanguage::ChineseSimplified},
        {"zh", "tw", MySystemLanguage::ChineseSimplified},  // compared exactly
        {"in", "ID", MySystemLanguage::Indonesian},         // Android's older code
        {"id", "ID", MySystemLanguage::Indonesian},
        {"nn", "NO", MySystemLanguage::Norwegian},
        {"nb", "NO", MySystemLanguage::Norwegian},
        {"iw", "IL", MySystemLanguage::Hebrew},
        {"he", "IL", MySystemLanguage::Hebrew},
        {"de", "AT", MySystemLanguage::German},
        {"ar", "EG", MySystemLanguage::Arabic},
        {"ja", "JP", MySystemLanguage::Japanese},
        {"en", "US", MySystemLanguage::English},
        {"sr", "RS", MySystemLanguage::SerboCroatian},
        {"hr", "HR", MySystemLanguage::Croatian},
        {"ms", "MY", MySystemLanguage::Malay},
        {"af", "ZA", MySystemLanguage::Afrikaans},
        {"eu", "ES", MySystemLanguage::Basque},
        {"be", "BY", MySystemLanguage::Belarusian},
        {"bg", "BG", MySystemLanguage::Bulgarian},
        {"ca", "ES", MySystemLanguage::Catalan},
        {"cs", "CZ", MySystemLanguage::Czech},
        {"da", "DK", MySystemLanguage::Danish},
        {"nl", "NL", MySystemLanguage::Dutch},
        {"et", "EE", MySystemLanguage::Estonian},
        {"fo", "FO", MySystemLanguage::Faroese},
        {"fi", "FI", MySystemLanguage::Finnish},
        {"fr", "FR", MySystemLanguage::French},
        {"el", "GR", MySystemLanguage::Greek},
        {"hu", "HU", MySystemLanguage::Hungarian},
        {"is", "IS", MySystemLanguage::Icelandic},
        {"it", "IT", MySystemLanguage::Italian},
        {"ko", "KR", MySystemLanguage::Korean},
        {"lv", "LV", MySystemLanguage::Latvian},
        {"lt", "LT", MySystemLanguage::Lithuanian},
        {"no", "NO", MySystemLanguage::Norwegian},  // older Android code
        {"pl", "PL", MySystemLanguage::Polish},
        {"pt", "BR", MySystemLanguage::Portuguese},
        {"ro", "RO", MySystemLanguage::Romanian},
        {"ru", "RU", MySystemLanguage::Russian},
        {"sk", "SK", MySystemLanguage::Slovak},
        {"sl", "SI", MySystemLanguage::Slovenian},
        {"es", "ES", MySystemLanguage::Spanish},
        {"sv", "SE", MySystemLanguage::Swedish},
        {"th", "TH", MySystemLanguage::Thai},
        {"tr", "TR", MySystemLanguage::Turkish},
        {"uk", "UA", MySystemLanguage::Ukrainian},
        {"vi", "VN", MySystemLanguage::Vietnamese},
        {"hi", "IN", MySystemLanguage::Hindi},
        {"zh", "MO", MySystemLanguage::ChineseSimplified},  // only TW and HK are Traditional
        {"xx", "", MySystemLanguage::Unknown},
        {"DE", "DE", MySystemLanguage::Unknown},  // case-sensitive
        {"", "", MySystemLanguage::Unknown},
        {"de-DE", "", MySystemLanguage::Unknown},
    };
    for (const DeviceCase& c : cases) {
        // All rows share the one check below, so the trace, for example "zh-TW", tells which of
        // them failed.
        SCOPED_TRACE(std::string(c.language) + "-" + c.country);
        // The country is handed over as a function and not as a string, which lets the lookup
        // leave it uncalled.
        EXPECT_EQ(MySystemLanguageFromDevice(c.language, [&] { return std::string(c.country); }), c.expected);
    }
}

TEST(LanguageDeviceCodes, EveryLanguageWithATableIsReachedFromADevice) {
    // Chinese and ChineseTraditional have no code of their own (their tables stand for a
    // Chinese device without a region and for Traditional Chinese in general); Unknown is
    // every other code.
    std::set<MySystemLanguage> reached;
    // One code per language is enough here, so the aliases "in", "iw", "no" and "nn" are left to
    // the test above. "zh" is missing because it needs a country and has its own loop.
    for (const char* code : {"af", "ar", "eu", "be", "bg", "ca", "cs", "da", "nl", "en", "et", "fo", "fi", "fr", "de",
                             "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "nb", "pl", "pt", "ro", "ru",
                             "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "hi", "hr", "ms"}) {
        // A null country function will do, as these codes are decided without asking for it.
        reached.insert(MySystemLanguageFromDevice(code, nullptr));
    }
    for (const char* country : {"TW", "HK", "CN"}) {
        reached.insert(MySystemLanguageFromDevice("zh", [country] { return std::string(country); }));
    }
    // Walks the enum by number, which relies on its values running from 0 without gaps. A language
    // added to the enum fails here until a code that selects it joins the lists above or it is
    // named among the codeless ones.
    for (int value = 0; value < tripeaks::MySystemLanguageCount; ++value) {
        const auto language = static_cast<MySystemLanguage>(value);
        const bool codeless = language == MySystemLanguage::Chinese ||
                              language == MySystemLanguage::ChineseTraditional || language == MySystemLanguage::Unknown;
        // The check works both ways. A language that no code selects is missing from the set, and
        // a listed code that fell through to Unknown would put Unknown into it, where a count of 0
        // is expected.
        EXPECT_EQ(reached.count(language), codeless ? 0u : 1u) << tripeaks::MySystemLanguageName(language);
    }
}

TEST(LanguageDeviceCodes, AskTheCountryOnlyForChinese) {
    int asked = 0;
    // Counts its calls and answers "TW", so the Chinese lookup below shows both that it was asked
    // once and that its answer was used.
    const auto country = [&] {
        ++asked;
        return std::string("TW");
    };
    EXPECT_EQ(MySystemLanguageFromDevice("de", country), MySystemLanguage::German);
    // An unrecognised code must not ask either; it is Unknown whatever the country.
    EXPECT_EQ(MySystemLanguageFromDevice("xx", country), MySystemLanguage::Unknown);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(MySystemLanguageFromDevice("zh", country), MySystemLanguage::ChineseTW);
    EXPECT_EQ(asked, 1);
    // Without a function to ask, "zh" gives the same result as an empty country.
    EXPECT_EQ(MySystemLanguageFromDevice("zh", nullptr), MySystemLanguage::ChineseSimplified);
}

TEST(LanguageDeviceCodes, NamesAreTheTableFileNamesAndReadBack) {
    EXPECT_EQ(tripeaks::MySystemLanguageName(MySystemLanguage::ChineseHK), "ChineseHK");
    EXPECT_EQ(tripeaks::MySystemLanguageName(MySystemLanguage::Afrikaans), "Afrikaans");
    EXPECT_EQ(tripeaks::MySystemLanguageName(MySystemLanguage::Malay), "Malay");
    // Pins the number itself, so a reordering of the enum that moves Unknown is noticed.
    EXPECT_EQ(static_cast<int>(MySystemLanguage::Unknown), 42);
    for (int value = 0; value < tripeaks::MySystemLanguageCount; ++value) {
        const auto language = static_cast<MySystemLanguage>(value);
        // The round trip also proves the names distinct: if two languages shared a name, only one
        // of them could be read back from it. A name that is not recognised gives an empty
        // optional, which fails the comparison as well.
        EXPECT_EQ(tripeaks::MySystemLanguageFromName(tripeaks::MySystemLanguageName(language)), language);
    }
    // Names are matched with their case, so "German" is a language and "german" is none.
    EXPECT_FALSE(tripeaks::MySystemLanguageFromName("german").has_value());
}

TEST(LanguageDeviceCodes, TagsNameTheScriptOfChinese) {
    using tripeaks::MySystemLanguageTag;
    // Simplified Chinese carries a script but no region, while TW and HK share the script Hant and
    // differ only in the region. The fit test passes these tags on as the language of its text
    // layout.
    EXPECT_EQ(MySystemLanguageTag(MySystemLanguage::ChineseSimplified), "zh-Hans");
    EXPECT_EQ(MySystemLanguageTag(MySystemLanguage::ChineseTW), "zh-Hant-TW");
    EXPECT_EQ(MySystemLanguageTag(MySystemLanguage::ChineseHK), "zh-Hant-HK");
    EXPECT_EQ(MySystemLanguageTag(MySystemLanguage::Japanese), "ja");
    EXPECT_EQ(MySystemLanguageTag(MySystemLanguage::Arabic), "ar");
    EXPECT_EQ(MySystemLanguageTag(MySystemLanguage::Malay), "ms");
    // A language a device code selects carries that code as its tag.
    for (const char* code : {"de", "en", "ja", "ko", "ru", "hr", "sr", "hi", "vi"}) {
        EXPECT_EQ(MySystemLanguageTag(MySystemLanguageFromDevice(code, nullptr)), code);
    }
}

}  // namespace
