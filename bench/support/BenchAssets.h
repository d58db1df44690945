#pragma once
// Where the benchmarks find the game's built content: $TRIPEAKS_ASSETS when set, else
// the assets folder of the build tree the program runs from (<build>/bench/../assets).
// Header-only, so every benchmark program can use it without a library of its own.

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/content/AssetFiles.h"

namespace bench {

// The assets folder as a path string.
inline std::string AssetsDir() {
    if (const char* dir = std::getenv("TRIPEAKS_ASSETS")) return dir;
    char* base = SDL_GetBasePath();
    std::string root = base ? std::string(base) + "../assets" : "assets";
    SDL_free(base);
    return root;
}

// The assets folder as the engine reads it.
inline engine::AssetFiles Assets() { return engine::AssetFiles(AssetsDir()); }

}  // namespace bench
