/*
 * Looks texts up in the current language and fills in their placeholders; without a language
 * manager the key serves as the text.
 */
#include "ui/UIText.h"

#include "engine/text/TextFormat.h"
#include "presentation/LanguageManager.h"

namespace tripeaks {

std::string UIText::Get(std::string_view key) {
    return LanguageManager::Instance ? LanguageManager::Instance->GetString(key) : std::string(key);
}

std::string UIText::Format(std::string_view key, const std::vector<std::string>& args) {
    return engine::TextFormat::Format(Get(key), args);
}

std::string UIText::MinutesSeconds(int seconds) {
    // In C++ the remainder of a negative number is negative, hence the clamp before the split.
    if (seconds < 0) seconds = 0;
    return std::to_string(seconds / 60) + ":" + engine::TextFormat::Number(seconds % 60, "00");
}

}  // namespace tripeaks
