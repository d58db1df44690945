/*
 * Turns locale text from several sources into one language and country pair. FromSystem gathers
 * SDL's list and LANG, Resolve tries the sources in order, and ParseTag decides whether each one
 * is usable. A source that does not parse is passed over, and when none parses both codes stay
 * empty.
 */
#include "platform/DeviceLocale.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>

namespace tripeaks {
namespace {

bool AllLetters(std::string_view text) {
    // The cast matters: the character functions are undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    for (char c : text)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return !text.empty();
}

bool AllDigits(std::string_view text) {
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return !text.empty();
}

std::string Case(std::string_view text, bool upper) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                                    : std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<LocaleCode> DeviceLocale::ParseTag(std::string_view tag) {
    // Encoding and modifier ("UTF-8", "@euro") say nothing about the language.
    std::size_t cut = tag.find_first_of(".@");
    if (cut != std::string_view::npos) tag = tag.substr(0, cut);
    if (tag.empty() || tag == "C" || tag == "POSIX") return std::nullopt;

    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The test is <= so that a trailing separator still yields a last, empty part: "zh-" gives
    // "zh" and "", and the empty part matches no case below.
    while (start <= tag.size()) {
        std::size_t end = tag.find_first_of("-_", start);
        parts.push_back(tag.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    std::string_view language = parts[0];
    // Two or three letters are a language code: "de" passes, while "english" and "1a" make the
    // whole tag unusable.
    if (!AllLetters(language) || language.size() < 2 || language.size() > 3) return std::nullopt;
    LocaleCode code{Case(language, false), {}};
    std::string script;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        std::string_view part = parts[i];
        // A script counts only before the country. In "zh-Hant-HK", "Hant" becomes the script
        // "hant" and "HK" then the country.
        if (part.size() == 4 && AllLetters(part) && script.empty() && code.country.empty()) {
            script = Case(part, false);
        } else if ((part.size() == 2 && AllLetters(part)) || (part.size() == 3 && AllDigits(part))) {
            // The first region wins. It may be three digits, as in "es-419", which gives the
            // country "419".
            if (code.country.empty()) code.country = Case(part, true);
        }
    }
    // Runs after all parts are read, so a stated country is kept: "zh-Hant-HK" stays HK, "zh-Hant"
    // becomes TW, and a bare "zh" keeps no country.
    if (code.language == "zh" && code.country.empty()) {
        if (script == "hant") code.country = "TW";
        if (script == "hans") code.country = "CN";
    }
    return code;
}

LocaleCode DeviceLocale::Resolve(std::string_view override,
                                 const std::vector<std::pair<std::string, std::string>>& preferred,
                                 std::string_view langVariable) {
    if (auto code = ParseTag(override)) return *code;
    for (const auto& [language, country] : preferred) {
        auto code = ParseTag(language);
        if (!code) continue;
        // The pair "pt" and "BR" is parsed again as "pt-BR". If the joined text fails to parse,
        // the language alone is returned.
        if (code->country.empty() && !country.empty()) {
            // SDL gives the country apart; take it as a region code when it is one.
            if (auto withCountry = ParseTag(language + "-" + country)) return *withCountry;
        }
        return *code;
    }
    if (auto code = ParseTag(langVariable)) return *code;
    return {};
}

LocaleCode DeviceLocale::FromSystem(std::string_view override) {
    std::vector<std::pair<std::string, std::string>> preferred;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null; the country may be null in any
        // entry. The strings are copied because the list is freed below.
        for (SDL_Locale* l = locales; l->language; ++l)
            preferred.emplace_back(l->language, l->country ? l->country : "");
        SDL_free(locales);
    }
    const char* lang = std::getenv("LANG");
    return Resolve(override, preferred, lang ? lang : "");
}

}  // namespace tripeaks
