#pragma once
// Parsing of JSON text that did not come from this program's own memory (stored
// texts, web answers): size and nesting depth are checked before the parser runs, so
// a hostile text cannot exhaust memory or the stack; no exception escapes.

#include <cstddef>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tripeaks {

class BoundedJson {
public:
    // The deepest nesting of objects and arrays in `text` (brackets inside strings do
    // not count); the scan stops as soon as `limit` is passed, returning limit + 1.
    static int Depth(std::string_view text, int limit);
    // The parsed value, or empty when `text` is longer than `maxBytes`, nests deeper
    // than `maxDepth` or is not valid JSON.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::size_t maxBytes, int maxDepth);
};

}  // namespace tripeaks
