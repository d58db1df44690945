#pragma once
// A language text that trims what it shows: leading spaces, then the last `removeLast`
// characters (for example the colon of a label that reuses another key's text).

#include <string>

#include "presentation/LanguageText.h"

namespace tripeaks {

class LanguageRemoveText : public LanguageText {
public:
    LanguageRemoveText() = default;
    LanguageRemoveText(std::string textKey, int last) : LanguageText(std::move(textKey)), removeLast(last) {}

    // How many characters to drop from the end (set with the control).
    int removeLast = 0;

    // Shows the text of `key`, trimmed.
    void OnLanguageChange() override;

    // `text` without its leading spaces and then without its last `removeLast` characters
    // (code points; none removed for 0 or less, all for more than there are).
    static std::string RemoveText(std::string text, int removeLast);
};

}  // namespace tripeaks
