#pragma once
// JSON read from files or the store, with its nesting bounded before it is parsed: the
// parser itself walks any depth, but copying, comparing or printing a value recurses
// once per level, so a text nested many thousand levels deep would overflow the stack
// long after it was accepted.

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonNesting {
public:
    // The deepest a content document may nest (objects and arrays): room for the
    // deepest template tree (64 node levels take 129) and component settings below it.
    static constexpr int MaxContentDepth = 192;

    // The deepest nesting of objects and arrays in `text` (brackets inside strings do
    // not count); the scan stops as soon as `limit` is passed, returning limit + 1.
    static int Depth(std::string_view text, int limit);
    // The parsed value; a discarded value when `text` is not JSON or nests deeper than
    // `maxDepth` (then `tooDeep` is set). Never throws.
    static nlohmann::json Parse(std::string_view text, int maxDepth, bool& tooDeep);
};

}  // namespace engine
