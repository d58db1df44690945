/*
 * Checks how a locale tag is cut down to a language and country pair, and in which order the
 * sources of a tag are tried. The sources are passed in as arguments, so each case states its
 * whole input.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/DeviceLocale.h"

using tripeaks::DeviceLocale;
using tripeaks::LocaleCode;

namespace {

TEST(DeviceLocaleTest, TagsGiveAndroidStyleCodes) {
    struct Case {
        const char* tag;
        LocaleCode code;
    };
    // A region in the tag wins over its script: "zh-Hant-HK" gives HK, while "zh-Hant" alone gives
    // TW. What follows a dot or an @ is dropped, and letter case is evened out.
    const Case cases[] = {
        {"zh-TW", {"zh", "TW"}},         {"zh_TW.UTF-8", {"zh", "TW"}},  {"zh-Hant-HK", {"zh", "HK"}},
        {"zh-Hant", {"zh", "TW"}},       {"zh-Hans", {"zh", "CN"}},      {"de", {"de", ""}},
        {"pt_BR@euro", {"pt", "BR"}},    {"EN-us", {"en", "US"}},        {"es-419", {"es", "419"}},
        {"sr_RS.UTF-8@latin", {"sr", "RS"}},
    };
    for (const Case& c : cases) {
        auto code = DeviceLocale::ParseTag(c.tag);
        ASSERT_TRUE(code) << c.tag;
        EXPECT_EQ(*code, c.code) << c.tag;
    }
    // "C.UTF-8" is still plain C without its encoding, and "-TW" has a country but no language.
    for (const char* unusable : {"", "C", "POSIX", "C.UTF-8", "1234", "x", "-TW"})
        EXPECT_FALSE(DeviceLocale::ParseTag(unusable)) << unusable;
}

TEST(DeviceLocaleTest, TheOverrideComesFirstThenThePreferredLocalesThenLang) {
    std::vector<std::pair<std::string, std::string>> preferred = {{"C", ""}, {"ja", "JP"}, {"en", "US"}};
    EXPECT_EQ(DeviceLocale::Resolve("zh-TW", preferred, "de_DE.UTF-8"), (LocaleCode{"zh", "TW"}));
    // An unusable entry is passed over; the country SDL gives apart is joined on.
    EXPECT_EQ(DeviceLocale::Resolve("", preferred, "de_DE.UTF-8"), (LocaleCode{"ja", "JP"}));
    EXPECT_EQ(DeviceLocale::Resolve("", {}, "de_DE.UTF-8"), (LocaleCode{"de", "DE"}));
    // Nothing known: empty codes, as Android's failed locale call gives.
    EXPECT_EQ(DeviceLocale::Resolve("", {}, "C"), (LocaleCode{}));
    // An override that cannot be parsed does not end the search.
    EXPECT_EQ(DeviceLocale::Resolve("bogus-override-1", {{"fr", "CA"}}, ""), (LocaleCode{"fr", "CA"}));
}

}  // namespace
