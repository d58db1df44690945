/*
 * Holds a picture as one block of bytes without gaps between rows, and meets SDL surfaces only
 * when reading or writing a file. Load copies the decoded pixels out, so the picture owns its
 * memory and can then be halved or copied into a larger one, while SavePng lends that memory to a
 * temporary surface. Surfaces created here are freed before the function returns, on failure too.
 */
#include "RgbaImage.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

namespace tripeaks::spritepack {

// The casts come before the multiplication because the byte count can pass the range of int: 30000
// x 30000 pixels need 3.6 billion bytes.
RgbaImage::RgbaImage(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

std::optional<RgbaImage> RgbaImage::Load(const std::filesystem::path& file, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
        error = "cannot read " + file.string() + ": " + IMG_GetError();
        return std::nullopt;
    }
    // Palette or alpha-less pictures become four bytes per pixel here, in R, G, B, A order on
    // every machine. The result is a new surface, so the loaded one can go at once, whether or not
    // the conversion worked.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error = "cannot convert " + file.string() + ": " + SDL_GetError();
        return std::nullopt;
    }
    RgbaImage image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than its width times 4.
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(image.Pixel(0, y), row, static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool RgbaImage::SavePng(const std::filesystem::path& file, std::string& error) const {
    // The surface only borrows our pixels for the duration of the call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = std::string("cannot wrap the atlas: ") + SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    // The message is fetched before the surface is freed, so no later SDL call can replace it.
    if (!ok) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return ok;
}

// Odd sizes round up, so 5 x 3 becomes 3 x 2 and the blocks at the right and bottom edges hold
// fewer than four source pixels. Each block still has at least one, so `samples` is never 0.
RgbaImage RgbaImage::Halved() const {
    RgbaImage half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y) {
        for (int x = 0; x < half.width_; ++x) {
            // Sum premultiplied colour over the block, then divide by the alpha sum.
            double colour[3] = {0, 0, 0};
            double alpha = 0;
            int samples = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = x * 2 + dx;
                    const int sy = y * 2 + dy;
                    if (sx >= width_ || sy >= height_) {
                        continue;
                    }
                    const std::uint8_t* p = Pixel(sx, sy);
                    // One opaque red pixel among three transparent ones gives red 255 * 255 / 255
                    // = 255 and alpha 255 / 4, stored as 64: the colour stays pure and only the
                    // coverage drops.
                    const double a = p[3];
                    for (int c = 0; c < 3; ++c) {
                        colour[c] += p[c] * a;
                    }
                    alpha += a;
                    ++samples;
                }
            }
            std::uint8_t* out = half.Pixel(x, y);
            for (int c = 0; c < 3; ++c) {
                // A fully transparent block has no weight to divide by and becomes black. The
                // added 0.5 makes the cast round instead of truncate.
                out[c] = alpha > 0 ? static_cast<std::uint8_t>(std::clamp(colour[c] / alpha + 0.5, 0.0, 255.0)) : 0;
            }
            // Dividing by the pixels actually present keeps an opaque edge opaque; dividing by 4
            // would fade the last column of an odd-sized picture.
            out[3] = static_cast<std::uint8_t>(std::clamp(alpha / samples + 0.5, 0.0, 255.0));
        }
    }
    return half;
}

// Walks the source rectangle grown by `extrude` on each side and clamps the coordinates back into
// it, so with 2 the columns -2, -1 and 0 all read column 0, and corners repeat the corner pixel.
// Pixels are replaced, not blended, and those outside this picture are skipped. The source must
// not be empty, as the clamp needs a valid range.
void RgbaImage::BlitExtruded(const RgbaImage& source, int x, int y, int extrude) {
    for (int dy = -extrude; dy < source.height_ + extrude; ++dy) {
        const int sy = std::clamp(dy, 0, source.height_ - 1);
        const int ty = y + dy;
        if (ty < 0 || ty >= height_) {
            continue;
        }
        for (int dx = -extrude; dx < source.width_ + extrude; ++dx) {
            const int sx = std::clamp(dx, 0, source.width_ - 1);
            const int tx = x + dx;
            if (tx < 0 || tx >= width_) {
                continue;
            }
            std::memcpy(Pixel(tx, ty), source.Pixel(sx, sy), 4);
        }
    }
}

}  // namespace tripeaks::spritepack
