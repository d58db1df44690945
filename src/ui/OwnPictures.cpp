/*
 * Turns a player's picture into card art by copying pixels on the CPU. Load and FromBytes differ
 * only in how they decode; both pass through Finish, which squeezes a landscape picture into
 * portrait and wraps it in a sprite. ComposeCardBack and CardShaped then cut a centred,
 * card-shaped part out of a picture, the first beneath a rim taken from an atlas, the second on
 * its own. Both return a new surface that the caller owns, or null when the input does not fit.
 * All scaling takes the nearest source pixel without blending.
 */
#include "ui/OwnPictures.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/render/Sprite.h"
#include "platform/PictureImport.h"

namespace tripeaks {
namespace {

// The pitch counts bytes and may exceed four times the width, so the row offset is added before
// the cast to pixels. The surface must hold 32-bit pixels.
std::uint32_t* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
}
const std::uint32_t* Row(const SDL_Surface* s, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * s->pitch);
}
// Alpha of an RGBA32 pixel (bytes R, G, B, A in memory).
std::uint8_t Alpha(std::uint32_t pixel) {
    std::uint8_t bytes[4];
    // Copying the bytes out gives the fourth byte in memory on machines of either byte order,
    // which a shift would not.
    std::memcpy(bytes, &pixel, 4);
    return bytes[3];
}

}  // namespace

namespace {
std::shared_ptr<engine::Sprite> Finish(SDL_Surface* rgba, const PictureImportResult& result, const std::string& name,
                                       std::string& error) {
    // A null surface means decoding failed, and the decoder's own message is passed on.
    if (!rgba) {
        error = result.error;
        return nullptr;
    }
    // Squeeze takes over the surface: it returns the same one, or frees it and returns a new one
    // or null. The old pointer must not be used afterwards.
    rgba = OwnPictures::Squeeze(rgba);
    if (!rgba) {
        error = "Out of memory while squeezing " + name;
        return nullptr;
    }
    return engine::Sprite::FromSurface(rgba, name);
}
}  // namespace

std::shared_ptr<engine::Sprite> OwnPictures::Load(const std::filesystem::path& file, std::string& error) {
    PictureImportResult result;
    SDL_Surface* rgba = PictureImport::DecodeFile(file, result);
    return Finish(rgba, result, file.filename().string(), error);
}

std::shared_ptr<engine::Sprite> OwnPictures::FromBytes(std::string_view bytes, const std::string& name, std::string& error) {
    PictureImportResult result;
    SDL_Surface* rgba = PictureImport::Decode(bytes, result);
    return Finish(rgba, result, name, error);
}

SDL_Surface* OwnPictures::Squeeze(SDL_Surface* rgba) {
    // Portrait and square pictures come back untouched.
    if (!rgba || rgba->w <= rgba->h) return rgba;
    const int w = rgba->w, h = rgba->h;
    // Width and height swap, so 400 x 300 becomes 300 x 400 with the whole picture kept, only
    // distorted.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, h, w, 32, SDL_PIXELFORMAT_RGBA32);
    if (out) {
        SDL_LockSurface(rgba);
        for (int y = 0; y < w; ++y) {
            // For 400 x 300, the last row 399 reads source row 399 * 300 / 400 = 299. The product
            // is taken in long long so that large pictures do not overflow int.
            const std::uint32_t* from = Row(rgba, static_cast<int>(static_cast<long long>(y) * h / w));
            std::uint32_t* to = Row(out, y);
            for (int x = 0; x < h; ++x) to[x] = from[static_cast<long long>(x) * w / h];
        }
        SDL_UnlockSurface(rgba);
    }
    // Freed even when the new surface could not be created, so the caller has nothing left to
    // release on null.
    SDL_FreeSurface(rgba);
    return out;
}

SDL_Surface* OwnPictures::ComposeCardBack(const engine::Sprite& rim, const SDL_Surface* picture) {
    const std::shared_ptr<engine::Texture>& atlas = rim.GetTexture();
    if (!atlas || !atlas->Surface() || !picture || picture->w <= 0 || picture->h <= 0) return nullptr;
    const SDL_Surface* frame = atlas->Surface();
    const int left = static_cast<int>(rim.Region().x), top = static_cast<int>(rim.Region().y);
    const int W = static_cast<int>(rim.Region().width), H = static_cast<int>(rim.Region().height);
    // The rim must lie wholly inside its atlas, since the loops below read its pixels without
    // further checks.
    if (W <= 0 || H <= 0 || left < 0 || top < 0 || left + W > frame->w || top + H > frame->h) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;

    // The picture is cropped at its centre to the rim's own shape (width over height),
    // so it is never stretched to fit.
    const double cardAspect = static_cast<double>(W) / H;
    const double r = static_cast<double>(picture->w) / picture->h;
    const bool narrow = r <= cardAspect;
    // The share of the picture kept along the cropped axis, at most 1. For a 140 x 220 rim and a
    // 300 x 400 picture, cardAspect is 0.636 and r is 0.75, so b is 0.848 and the columns used run
    // from 22 to 275.
    const double b = narrow ? r / cardAspect : cardAspect / r;
    for (int y = 0; y < H; ++y) {
        const std::uint32_t* rimRow = Row(frame, top + y) + left;
        std::uint32_t* to = Row(out, y);
        // A rim that is not transparent at the middle of a row marks a top or bottom edge, and
        // that whole row is taken from the rim.
        const bool borderRow = Alpha(rimRow[W / 2]) != 0;
        const double v = narrow ? (1 - b) / 2 + b * y / H : static_cast<double>(y) / H;
        const int sy = std::min(picture->h - 1, static_cast<int>(v * picture->h));
        const std::uint32_t* from = Row(picture, sy);
        for (int x = 0; x < W; ++x) {
            const std::uint32_t d = rimRow[x];
            // The four leftmost and three rightmost columns come from the rim even where it is
            // transparent, so the picture cannot show outside it. A partly transparent rim pixel
            // is copied as it is, not blended with the picture.
            if (borderRow || x < 4 || Alpha(d) > 0 || x >= W - 3) {
                to[x] = d;
                continue;
            }
            const double u = narrow ? static_cast<double>(x) / W : (1 - b) / 2 + b * x / W;
            to[x] = from[std::min(picture->w - 1, static_cast<int>(u * picture->w))];
        }
    }
    return out;
}

SDL_Surface* OwnPictures::CardShaped(const engine::Sprite& picture, int W, int H) {
    const std::shared_ptr<engine::Texture>& atlas = picture.GetTexture();
    if (W <= 0 || H <= 0 || !atlas || !atlas->Surface()) return nullptr;
    const SDL_Surface* source = atlas->Surface();
    // Row reads four bytes per pixel, so other formats are refused rather than misread.
    if (source->format->format != SDL_PIXELFORMAT_RGBA32) return nullptr;
    const int left = static_cast<int>(picture.Region().x), top = static_cast<int>(picture.Region().y);
    int w = static_cast<int>(picture.Region().width), h = static_cast<int>(picture.Region().height);
    if (w <= 0 || h <= 0) {
        // A sprite of a whole texture may leave its region empty.
        w = source->w;
        h = source->h;
    }
    if (left < 0 || top < 0 || left + w > source->w || top + h > source->h) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    const double r = static_cast<double>(w) / h;
    // The crop follows CardAspect, not W over H; the picture keeps its proportions only when the
    // two agree.
    const bool narrow = r <= CardAspect;
    const double b = narrow ? r / CardAspect : CardAspect / r;
    for (int y = 0; y < H; ++y) {
        const double v = narrow ? (1 - b) / 2 + b * y / H : static_cast<double>(y) / H;
        // The clamp applies before the region's offset is added, so rounding cannot reach into a
        // neighbouring sprite of the atlas.
        const std::uint32_t* from = Row(source, top + std::min(h - 1, static_cast<int>(v * h))) + left;
        std::uint32_t* to = Row(out, y);
        for (int x = 0; x < W; ++x) {
            const double u = narrow ? static_cast<double>(x) / W : (1 - b) / 2 + b * x / W;
            to[x] = from[std::min(w - 1, static_cast<int>(u * w))];
        }
    }
    return out;
}

}  // namespace tripeaks
