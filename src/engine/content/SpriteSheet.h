#pragma once
// One packed atlas of a bundle: the decoded picture and its named frames. Every
// sprite of the sheet shares the one texture, and each sprite keeps the texture alive
// on its own, so sprites stay usable after the sheet (or its bundle) is dropped.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// A frame as the frame list describes it, before the atlas is decoded.
struct SheetFrame {
    Rect rect;  // pixels in the atlas, top-left origin
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;
};

class SpriteSheet {
public:
    // The largest side of an atlas a frame list may declare, in pixels.
    static constexpr float MaxSide = 16384;
    // Reads a frame list (the spritepack format). None, with `error` set, when it is
    // malformed; `imageFile` receives the atlas file named by the list.
    static std::optional<std::map<std::string, SheetFrame, std::less<>>> ParseFrames(std::string_view json,
                                                                                    std::string& imageFile,
                                                                                    int& width, int& height,
                                                                                    std::string& error);
    // Decodes the atlas (PNG only) and cuts its frames. Null, with `error` set, when
    // the list or the picture is bad or a frame lies outside the picture.
    static std::shared_ptr<SpriteSheet> Create(std::string name, std::string_view framesJson,
                                               const std::string& pngBytes, float scale, std::string& error);
    // The two halves of Create, so the slow one can run on a worker thread:
    // DecodeAtlas decodes the PNG into a new RGBA32 surface of the expected size (safe
    // on any thread; null with `error` set); Assemble (main thread) cuts the frames
    // and takes the surface.
    static SDL_Surface* DecodeAtlas(const std::string& pngBytes, int width, int height, std::string& error);
    static std::shared_ptr<SpriteSheet> Assemble(std::string name, const std::map<std::string, SheetFrame, std::less<>>& frames,
                                                 SDL_Surface* atlas, float scale, std::string& error);

    const std::string& Name() const { return name_; }
    // Pixels of this sheet per pixel of the full-size art (0.5 for a "@half" sheet).
    float Scale() const { return scale_; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    // The frame of that name, or null.
    std::shared_ptr<Sprite> Frame(std::string_view name) const;
    bool HasFrame(std::string_view name) const { return frames_.find(name) != frames_.end(); }
    std::vector<std::string> FrameNames() const;
    std::size_t FrameCount() const { return frames_.size(); }

private:
    std::string name_;
    float scale_ = 1;
    std::shared_ptr<Texture> texture_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> frames_;
};

}  // namespace engine
