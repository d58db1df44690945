/*
 * Logs the requested celebration and finishes it within the call, so the per-frame callback is
 * never run.
 */
#include "flow/StandInServices.h"

#include <string>

#include "engine/core/Log.h"

namespace tripeaks {

void StandInCelebration::PlayAnition(std::function<void()> callback, std::function<void()>, int index) {
    engine::Log::Info("Celebration stand-in: celebration " + std::to_string(index) + " ends at once");
    if (callback) callback();
}

}  // namespace tripeaks
