#pragma once
// Numbers read from content files (templates, frame lists, manifests): a JSON number
// can be far beyond a float's or an int's range, and converting such a value is
// undefined (float) or wraps round (int), so every reader checks with these first.

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// True for a JSON number that a float holds (finite, within the float range).
inline bool IsFloatNumber(const nlohmann::json& value) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    return std::isfinite(number) && std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max());
}

// True for a JSON whole number that an int holds (larger ones would wrap round).
inline bool IsIntNumber(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (!value.is_number_integer()) return false;
    const std::int64_t number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

}  // namespace engine
