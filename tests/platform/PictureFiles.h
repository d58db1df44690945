#pragma once
// Pictures written by tests: PNG and JPEG files of a given size.

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace platformtest {

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A picture of that size (green, opaque) saved as PNG or JPEG at `path`.
inline void WritePicture(const std::filesystem::path& path, int width, int height, bool jpeg = false) {
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 200, 0, 255));
    if (jpeg) IMG_SaveJPG(surface, path.string().c_str(), 90);
    else IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
}

}  // namespace platformtest
