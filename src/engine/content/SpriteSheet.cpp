/*
 * Turns a JSON frame list and a PNG into a texture with named sprites. ParseFrames checks the list
 * and yields plain rectangles plus the declared atlas size, DecodeAtlas decodes the picture and
 * holds it to that size, and Assemble makes the texture and one sprite per frame. Create runs the
 * three in order; a caller that decodes elsewhere can run them separately, passing the parsed
 * frames and the surface along itself.
 */
#include "engine/content/SpriteSheet.h"

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <optional>

#include "engine/content/JsonNesting.h"
#include "engine/content/JsonNumber.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Demands exactly count numbers, each within float range. Values are written as they are checked,
// so after a false return out may be partly filled.
bool NumberArray(const json& value, std::size_t count, float* out) {
    if (!value.is_array() || value.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!IsFloatNumber(value[i])) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

}  // namespace

std::optional<std::map<std::string, SheetFrame, std::less<>>> SpriteSheet::ParseFrames(std::string_view text,
                                                                                       std::string& imageFile,
                                                                                       int& width, int& height,
                                                                                       std::string& error) {
    bool tooDeep = false;
    json doc = JsonNesting::Parse(text, JsonNesting::MaxContentDepth, tooDeep);
    if (tooDeep) {
        error = "nested deeper than " + std::to_string(JsonNesting::MaxContentDepth) + " levels";
        return std::nullopt;
    }
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the frame list is not JSON";
        return std::nullopt;
    }
    if (!doc.contains("format") || doc["format"] != 1) {
        error = "the frame list has no \"format\": 1";
        return std::nullopt;
    }
    float size[2];
    if (!doc.contains("image") || !doc["image"].is_string() || !doc.contains("size") || !NumberArray(doc["size"], 2, size)) {
        error = "the frame list lacks its image or size";
        return std::nullopt;
    }
    // Checked before the casts below, so both sides fit an int.
    if (size[0] < 1 || size[1] < 1 || size[0] > MaxSide || size[1] > MaxSide) {
        error = "the frame list has a bad size";
        return std::nullopt;
    }
    // These outputs are written before the frames are checked, so they can be set even when the
    // parse then fails.
    imageFile = doc["image"].get<std::string>();
    width = static_cast<int>(size[0]);
    height = static_cast<int>(size[1]);
    if (!doc.contains("frames") || !doc["frames"].is_object()) {
        error = "the frame list has no frames";
        return std::nullopt;
    }
    // Pixels of the atlas per full-resolution pixel (0.5 in a "@half" sheet).
    float scale = 1;
    // This scale only converts the borders below; the sheet's own Scale() comes from the argument
    // given to Assemble.
    if (doc.contains("scale")) {
        if (!IsFloatNumber(doc["scale"]) || doc["scale"].get<float>() <= 0) {
            error = "the frame list has a bad scale";
            return std::nullopt;
        }
        scale = doc["scale"].get<float>();
    }
    std::map<std::string, SheetFrame, std::less<>> frames;
    for (const auto& [name, value] : doc["frames"].items()) {
        SheetFrame frame;
        float rect[4];
        if (name.empty() || !value.is_object() || !value.contains("rect") || !NumberArray(value["rect"], 4, rect)) {
            error = "frame \"" + name + "\" has no rect";
            return std::nullopt;
        }
        // A frame may touch the edge but not cross it: in a 256 wide atlas, x 200 with width 56
        // passes, and width 57 makes 257 and is refused.
        if (rect[0] < 0 || rect[1] < 0 || rect[2] <= 0 || rect[3] <= 0 || rect[0] + rect[2] > size[0] ||
            rect[1] + rect[3] > size[1]) {
            error = "frame \"" + name + "\" lies outside the sheet";
            return std::nullopt;
        }
        frame.rect = {rect[0], rect[1], rect[2], rect[3]};
        // The pivot defaults to the centre and has no range check, so it may lie outside the
        // frame.
        float pivot[2] = {0.5f, 0.5f};
        if (value.contains("pivot") && !NumberArray(value["pivot"], 2, pivot)) {
            error = "frame \"" + name + "\" has a bad pivot";
            return std::nullopt;
        }
        frame.pivot = {pivot[0], pivot[1]};
        if (value.contains("border")) {
            // Left, top, right, bottom in full-resolution pixels; the sprite keeps
            // atlas pixels, which differ in a reduced sheet.
            float b[4] = {0, 0, 0, 0};
            // The insets are scaled before ok is tested, which is why b starts as zeros: a failed
            // read may have filled only some of them.
            bool ok = NumberArray(value["border"], 4, b);
            for (float& inset : b) inset *= scale;
            // Half a pixel of slack allows for a frame rounded to whole pixels in a reduced sheet.
            // With scale 0.5, insets of 51 and 50 become 25.5 and 25, and their sum of 50.5 still
            // passes for a frame 50 wide.
            if (!ok || b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0 || b[0] + b[2] > rect[2] + 0.5f ||
                b[1] + b[3] > rect[3] + 0.5f) {
                error = "frame \"" + name + "\" has a bad border";
                return std::nullopt;
            }
            // The order changes here, with bottom second and top last: [1, 2, 3, 4] at scale 1 is
            // stored as {1, 4, 3, 2}.
            frame.border = {b[0], b[3], b[2], b[1]};
        }
        frames.emplace(name, frame);
    }
    return frames;
}

// The caller owns the returned surface. On failure, whatever was decoded is freed here and error
// says why.
SDL_Surface* SpriteSheet::DecodeAtlas(const std::string& pngBytes, int width, int height, std::string& error) {
    static constexpr unsigned char PngMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (pngBytes.size() < 8 || std::memcmp(pngBytes.data(), PngMagic, 8) != 0) {
        error = "the atlas is not a PNG picture";
        return nullptr;
    }
    // The stream reads straight from pngBytes without a copy, so it is closed before returning.
    // IMG_LoadPNG_RW does not close it, whether or not it succeeds.
    SDL_RWops* source = SDL_RWFromConstMem(pngBytes.data(), static_cast<int>(pngBytes.size()));
    SDL_Surface* surface = source ? IMG_LoadPNG_RW(source) : nullptr;
    if (source) SDL_RWclose(source);
    if (!surface) {
        error = std::string("the atlas could not be decoded: ") + IMG_GetError();
        return nullptr;
    }
    // ParseFrames tested the rectangles against the declared size, so a picture of another size
    // would make those tests meaningless.
    if (surface->w != width || surface->h != height) {
        error = "the atlas is " + std::to_string(surface->w) + "x" + std::to_string(surface->h) +
                " but the frame list says " + std::to_string(width) + "x" + std::to_string(height);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    // The conversion makes a new surface, so the old one is freed whether or not it worked.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) error = "the atlas could not be converted";
    return rgba;
}

std::shared_ptr<SpriteSheet> SpriteSheet::Assemble(std::string name,
                                                   const std::map<std::string, SheetFrame, std::less<>>& frames,
                                                   SDL_Surface* atlas, float scale, std::string& error) {
    // The name is copied here because the sheet takes it by move further down.
    std::shared_ptr<Texture> texture = Texture::FromSurface(atlas, name);
    if (!texture) {
        error = "the atlas could not be converted";
        return nullptr;
    }
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->name_ = std::move(name);
    // Zero, a negative value or NaN falls back to 1, so Scale() is always positive.
    sheet->scale_ = scale > 0 ? scale : 1;
    sheet->texture_ = texture;
    for (const auto& [frameName, frame] : frames)
        sheet->frames_.emplace(frameName, std::make_shared<Sprite>(texture, frame.rect, frame.pivot, frame.border, frameName));
    return sheet;
}

// The image file named by the list is ignored, since the caller has already supplied the picture's
// bytes. Each step runs only if the one before succeeded, and error comes from the step that
// failed.
std::shared_ptr<SpriteSheet> SpriteSheet::Create(std::string name, std::string_view framesJson,
                                                 const std::string& pngBytes, float scale, std::string& error) {
    std::string imageFile;
    int width = 0, height = 0;
    auto frames = ParseFrames(framesJson, imageFile, width, height, error);
    if (!frames) return nullptr;
    SDL_Surface* atlas = DecodeAtlas(pngBytes, width, height, error);
    if (!atlas) return nullptr;
    return Assemble(std::move(name), *frames, atlas, scale, error);
}

// The map's transparent std::less<> lets it search by string_view without building a string.
std::shared_ptr<Sprite> SpriteSheet::Frame(std::string_view name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second;
}

// The names come out in the map's sorted order, not the order of the frame list.
std::vector<std::string> SpriteSheet::FrameNames() const {
    std::vector<std::string> names;
    names.reserve(frames_.size());
    for (const auto& entry : frames_) names.push_back(entry.first);
    return names;
}

}  // namespace engine
