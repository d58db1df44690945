/*
 * Resolves the device's locale codes to a game language and hands it to the language manager.
 */
#include "presentation/LanguageLinser_System.h"

#include "platform/MyAndroidJava.h"
#include "presentation/LanguageManager.h"

namespace tripeaks {

LanguageLinser_System::LanguageLinser_System(LanguageManager& manager, LocaleSource locale)
    : lm(manager), locale_(std::move(locale)) {}

LanguageLinser_System::LocaleSource LanguageLinser_System::FromBridge() {
    return {[] { return MyAndroidJava::GetInstance().GetLanguage(); },
            [] { return MyAndroidJava::GetInstance().GetCountry(); }};
}

MySystemLanguage LanguageLinser_System::CurrentLanguange() const {
    const std::string code = locale_.language ? locale_.language() : std::string();
    // The country is passed as a function, not a value, so it is fetched only if the mapping calls
    // it.
    return MySystemLanguageFromDevice(code, locale_.country);
}

void LanguageLinser_System::InitLoadLanguange() {
    // False means the language was already current and nothing was loaded, so the load is done
    // here.
    if (!lm.UpdateLoadLanguae(CurrentLanguange())) lm.LoadLanguae();
}

void LanguageLinser_System::CheakLanguangeChange() {
    lm.UpdateLoadLanguae(CurrentLanguange());
}

}  // namespace tripeaks
