/*
 * Advances scaled and unscaled totals together, and derives a fixed date-time from the unscaled
 * one.
 */
#include "engine/core/Time.h"

namespace engine {

Time::Clock::time_point Time::Now() const {
    if (!fixedNow_) return Clock::now();
    // If the date was fixed at 12.0 unscaled seconds and the total is now 15.5, the result is 3.5
    // seconds later.
    auto advanced = std::chrono::duration<double>(unscaledTime_ - unscaledAtFixedNow_);
    return *fixedNow_ + std::chrono::duration_cast<Clock::duration>(advanced);
}

void Time::SetNow(Clock::time_point now) {
    fixedNow_ = now;
    unscaledAtFixedNow_ = unscaledTime_;
}

void Time::BeginFrame(float unscaledSeconds) {
    unscaledDeltaTime_ = unscaledSeconds;
    deltaTime_ = unscaledSeconds * timeScale_;
    unscaledTime_ += unscaledSeconds;
    time_ += deltaTime_;
    ++frameCount_;
}

}  // namespace engine
