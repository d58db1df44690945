/*
 * Checks a duration once, then turns loop time into the progress given to Apply.
 */
#include "engine/tween/Tweener.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace engine {

Tweener::Tweener(float duration) : duration_(duration) {
    // The negated test catches NaN as well.
    if (!(duration >= 0)) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(duration));
        Log::Error(std::string("Tween duration must not be negative, not ") + text);
        duration_ = 0;
    }
}

void Tweener::RenderContent(double contentTime, const TweenStep& /*step*/) {
    // Zero duration means the end value, not a division by zero.
    Apply(duration_ > 0 ? static_cast<float>(contentTime / duration_) : 1.0f);
}

}  // namespace engine
