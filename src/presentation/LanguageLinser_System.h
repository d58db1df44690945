#pragma once
// Makes the game's language follow the device: at start-up and on every return to the
// foreground it resolves the device's language (and, for Chinese, country) and lets the
// language manager load that table when it changed.

#include <functional>
#include <string>

#include "presentation/MySystemLanguage.h"

namespace tripeaks {

class LanguageManager;

class LanguageLinser_System {
public:
    // Where the device's locale comes from (the device bridge in the game).
    struct LocaleSource {
        // The language code, for example "de" or "zh"; empty when unknown.
        std::function<std::string()> language;
        // The country code, for example "TW"; asked only for Chinese.
        std::function<std::string()> country;
    };

    // Drives `lm`, which must outlive this object.
    LanguageLinser_System(LanguageManager& lm, LocaleSource locale);

    // The device bridge's codes (MyAndroidJava), asked each time they are needed, so a
    // changed system language is seen on return to the foreground.
    static LocaleSource FromBridge();

    // The device's language by its codes (Unknown for a code no language has).
    MySystemLanguage CurrentLanguange() const;

    // At start-up: switches to the device's language, and loads the current language
    // when that is already it, so that exactly one load runs.
    void InitLoadLanguange();
    // On return to the foreground: loads the device's language if it changed.
    void CheakLanguangeChange();

private:
    LanguageManager& lm;
    LocaleSource locale_;
};

}  // namespace tripeaks
