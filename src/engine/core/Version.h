#pragma once
// The game's version, the project's version in CMake. Its one definition is a source
// the build generates (cmake/Version.cpp.in), so a version bump recompiles that file
// and relinks, instead of rebuilding every file.

namespace engine {

// The version text, like "0.1.0".
const char* GameVersion();

}  // namespace engine
