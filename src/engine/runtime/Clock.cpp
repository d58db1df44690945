/*
 * Measures frame time with SDL's performance counter, the first step counting from construction.
 */
#include "engine/runtime/Clock.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

RealClock::RealClock() : last_(SDL_GetPerformanceCounter()) {}

float RealClock::NextStep() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    double seconds = static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    // The full reading is kept, so time cut off a stall is not paid back later.
    last_ = now;
    return static_cast<float>(std::clamp(seconds, 0.0, 0.1));
}

}  // namespace engine
