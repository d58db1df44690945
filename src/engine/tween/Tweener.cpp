#include "engine/tween/Tweener.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

Tweener::Tweener(float duration) : duration_(duration) {
    if (!(duration >= 0)) {
        Log::Error("Tween duration must not be negative, not " + std::to_string(duration));
        duration_ = 0;
    }
}

void Tweener::RenderContent(double contentTime, const TweenStep& /*step*/) {
    Apply(duration_ > 0 ? static_cast<float>(contentTime / duration_) : 1.0f);
}

}  // namespace engine
