/*
 * Checks the language first and the address second, and returns a message for the first one that
 * fails; an option that was not given passes.
 */
#include "app/GameOptions.h"

#include "platform/DeviceLocale.h"
#include "presentation/MySystemLanguage.h"

namespace tripeaks {
namespace {

// A tag passes only if it parses, has a language part and maps to a language other than Unknown;
// the country is handed over as a callback.
bool KnownLanguage(const std::string& tag) {
    const std::optional<LocaleCode> code = DeviceLocale::ParseTag(tag);
    if (!code || code->language.empty()) return false;
    return MySystemLanguageFromDevice(code->language, [&code] { return code->country; }) !=
           MySystemLanguage::Unknown;
}

// An http or https address with a host.
bool UsableUrl(const std::string& url) {
    for (const std::string scheme : {"http://", "https://"}) {
        if (url.rfind(scheme, 0) != 0) continue;
        const std::string rest = url.substr(scheme.size());
        const std::string host = rest.substr(0, rest.find_first_of("/?#"));
        return !host.empty() && host.find_first_of(" \t\r\n") == std::string::npos;
    }
    return false;
}

}  // namespace

std::string GameOptionsError(const engine::LaunchOptions& options) {
    // --lang "" is given but empty; no --lang at all leaves the system's language.
    if (options.langGiven && !KnownLanguage(options.lang))
        return "Option --lang needs a language code of the game, for example en, de, ar or zh-TW, not \"" +
               options.lang + "\"";
    if (auto url = options.Extra("--geo-url"); url && !UsableUrl(*url))
        return "Option --geo-url needs an http:// or https:// address, not \"" + *url + "\"";
    return {};
}

}  // namespace tripeaks
