#pragma once
// The device's language and country codes on the desktop, resolved in this order: the
// --lang override (for example "zh-TW"), SDL's list of the user's preferred locales,
// then the LANG variable. Codes come out the way Android's locale gives them: the
// language in lower case ("zh"), the country in upper case ("TW"), either may be empty.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tripeaks {

struct LocaleCode {
    std::string language;
    std::string country;
    friend bool operator==(const LocaleCode&, const LocaleCode&) = default;
};

class DeviceLocale {
public:
    // A tag such as "zh-TW", "zh_TW.UTF-8", "zh-Hant-HK", "de" or "pt_BR@euro"; none for
    // an empty tag, "C" or "POSIX" or text that is not a language code. A Chinese
    // script without a country stands for its usual region ("zh-Hant" is Taiwan).
    static std::optional<LocaleCode> ParseTag(std::string_view tag);

    // The first usable source: the override, the preferred locales (language,
    // country) in the user's order, then LANG.
    static LocaleCode Resolve(std::string_view override,
                              const std::vector<std::pair<std::string, std::string>>& preferred,
                              std::string_view langVariable);

    // Resolve with this machine's SDL preferred locales and LANG.
    static LocaleCode FromSystem(std::string_view override);
};

}  // namespace tripeaks
