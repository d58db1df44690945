#pragma once
// The in-memory shapes of the preference store: a value of one of the three stored
// types and the string-keyed maps that hold values and pending changes. The maps are
// searched with a std::string_view, so a read builds no std::string.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

// A stored value; the index of the alternative is the type code kept in the file
// (0 int, 1 float, 2 string).
using PrefValue = std::variant<int, float, std::string>;

// Hash that accepts std::string and std::string_view alike (heterogeneous lookup).
struct PrefKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
        return std::hash<std::string_view>{}(key);
    }
};

using PrefMap = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;

// Per key, the value to write at the next commit, or nothing for a deletion.
using PrefChangeMap =
    std::unordered_map<std::string, std::optional<PrefValue>, PrefKeyHash, std::equal_to<>>;

// Whether two values are the same type and the same value (floats compared bit for
// bit, so NaN equals itself and -0 differs from 0: the file keeps exactly what was set).
bool SamePrefValue(const PrefValue& a, const PrefValue& b);

}  // namespace engine
