#pragma once
// Numbers read from content files (templates, frame lists, manifests) as floats: a
// JSON number can be far beyond a float's range, and converting such a value to float
// (or the result to int) is undefined, so every reader checks with this first.

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace engine {

// True for a JSON number that a float holds (finite, within the float range).
inline bool IsFloatNumber(const nlohmann::json& value) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    return std::isfinite(number) && std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace engine
