/*
 * Measures bracket nesting by one scan of the raw text, and passes the text to the JSON parser
 * only when the depth is within bounds.
 */
#include "engine/content/JsonNesting.h"

namespace engine {

int JsonNesting::Depth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash shields one character, so in "a\"[" the inner quote does not end the
            // string and the bracket is not counted.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return limit + 1;
        } else if (c == '}' || c == ']') {
            // Stray closers can take this below zero, but such text is not JSON and the parser
            // discards it.
            --depth;
        }
    }
    return deepest;
}

nlohmann::json JsonNesting::Parse(std::string_view text, int maxDepth, bool& tooDeep) {
    tooDeep = Depth(text, maxDepth) > maxDepth;
    if (tooDeep) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace engine
