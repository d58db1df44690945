#pragma once
// The pixel work on the player's own pictures: reading a stored picture back (through
// the same checked decoder as the import, never a loader that guesses formats), the
// squeeze of a wide picture into the tall shape, and the composition of a picture
// into the card-back rim. Runs once per picture, on the main thread.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

namespace tripeaks {

class OwnPictures {
public:
    // Reads and decodes the stored picture `file` (PNG or JPEG by its first bytes, at
    // most 4096 x 4096), squeezes it when it is wider than high, and makes a sprite of
    // all of it with its pivot at the centre. Null with `error` set when it is refused.
    static std::shared_ptr<engine::Sprite> Load(const std::filesystem::path& file, std::string& error);
    // The same for the bytes of a picture already read; `name` names the sprite.
    static std::shared_ptr<engine::Sprite> FromBytes(std::string_view bytes, const std::string& name, std::string& error);
    // A wide RGBA32 picture (w > h) becomes a new one of h x w whose pixel (x, y) is the
    // source pixel (x * w / h, y * h / w): a nearest-sample rescale into the tall
    // shape, not a rotation. Takes `rgba`; returns it unchanged when it is not wide.
    static SDL_Surface* Squeeze(SDL_Surface* rgba);
    // The card back made of `rim` (a frame with a transparent inside) and `picture`
    // (RGBA32): rows whose middle pixel belongs to the frame, the 4 leftmost and 3
    // rightmost columns and every pixel where the frame is not transparent keep the
    // frame; the rest shows the picture, cropped at its centre to the rim's own shape.
    // A new RGBA32 surface of the rim's size; null when a picture is missing.
    static SDL_Surface* ComposeCardBack(const engine::Sprite& rim, const SDL_Surface* picture);
    // The shape of a card, width over height, that thumbnails are cropped to.
    static constexpr double CardAspect = 0.66046;
    // A thumbnail of `picture`: a new `width` x `height` RGBA32 surface filled by nearest
    // samples of the picture cropped at its centre to CardAspect (a narrower picture
    // loses its top and bottom, a wider one its sides). Null when the picture's pixels
    // cannot be read or a size is not positive.
    static SDL_Surface* CardShaped(const engine::Sprite& picture, int width, int height);
};

}  // namespace tripeaks
