/*
 * Tells whether setting a value would change anything: types must match first, so int 1 and float
 * 1.0 differ, and memcpy reads the float bits without breaking aliasing rules.
 */
#include "engine/prefs/PrefMap.h"

#include <cstdint>
#include <cstring>

namespace engine {

bool SamePrefValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* fa = std::get_if<float>(&a)) {
        std::uint32_t bitsA = 0;
        std::uint32_t bitsB = 0;
        std::memcpy(&bitsA, fa, sizeof bitsA);
        std::memcpy(&bitsB, &std::get<float>(b), sizeof bitsB);
        return bitsA == bitsB;
    }
    return a == b;
}

}  // namespace engine
