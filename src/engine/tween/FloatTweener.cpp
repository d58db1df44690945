/*
 * Reads the start value through the getter in Startup, then gives the setter the eased mix of
 * start and end on each Apply.
 */
#include "engine/tween/FloatTweener.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

FloatTweener::FloatTweener(Getter getter, Setter setter, float to, float duration)
    : Tweener(duration), getter_(std::move(getter)), setter_(std::move(setter)), to_(to) {
    if (!setter_) Log::Error("A float tween needs a setter; it only keeps time");
}

void FloatTweener::Startup() {
    from_ = getter_ ? getter_() : to_;
    // From 3, a relative 2 ends at 5.
    if (Relative()) to_ = from_ + to_;
}

void FloatTweener::Apply(float progress) {
    if (setter_) setter_(Mix(from_, to_, Eased(progress)));
}

}  // namespace engine
