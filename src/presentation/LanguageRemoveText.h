#pragma once
// A language text that trims what it shows: leading spaces, then the last `removeLast`
// characters (for example the colon of a label that reuses another key's text).

#include <string>

namespace tripeaks {

class LanguageRemoveText {
public:
    // `text` without its leading spaces and then without its last `removeLast` characters
    // (code points; none removed for 0 or less, all for more than there are).
    static std::string RemoveText(std::string text, int removeLast);
};

}  // namespace tripeaks
