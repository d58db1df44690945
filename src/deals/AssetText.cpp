/*
 * Reads a file in binary mode through SDL's file layer, appending blocks of up to 16384 bytes
 * until a read returns nothing, so no size is needed beforehand.
 */
#include "deals/AssetText.h"

#include <SDL.h>

namespace tripeaks {

std::optional<std::string> ReadAssetText(const std::filesystem::path& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (rw == nullptr) return std::nullopt;
    std::string text;
    char buffer[16384];
    for (;;) {
        const std::size_t got = SDL_RWread(rw, buffer, 1, sizeof buffer);
        if (got == 0) break;
        text.append(buffer, got);
    }
    SDL_RWclose(rw);
    return text;
}

}  // namespace tripeaks
