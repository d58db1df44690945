/*
 * Overrides how a language text is shown, trimming the looked-up string by whole UTF-8 characters.
 */
#include "presentation/LanguageRemoveText.h"

#include <unicode/utf8.h>

#include "engine/ui/Text.h"

namespace tripeaks {

void LanguageRemoveText::OnLanguageChange() {
    if (engine::Text* control = text.Get()) control->SetText(RemoveText(LookedUp(), removeLast));
}

std::string LanguageRemoveText::RemoveText(std::string text, int removeLast) {
    const std::size_t firstKept = text.find_first_not_of(' ');
    text.erase(0, firstKept == std::string::npos ? text.size() : firstKept);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    auto end = static_cast<int32_t>(text.size());
    // Steps back over one whole code point, stopping at 0: "分数:" has 7 bytes, so removeLast 1
    // leaves 6 and 2 leaves 3.
    for (int i = 0; i < removeLast && end > 0; ++i) U8_BACK_1(bytes, 0, end);
    text.resize(static_cast<std::size_t>(end));
    return text;
}

}  // namespace tripeaks
