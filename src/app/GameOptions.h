#pragma once
// The checks of the game-level options that the engine's parser cannot make: the
// language must be one the game knows and the region look-up address must be usable.

#include <string>

#include "engine/app/LaunchOptions.h"

namespace tripeaks {

// One line naming the first unusable option, empty when all can be used.
std::string GameOptionsError(const engine::LaunchOptions& options);

}  // namespace tripeaks
