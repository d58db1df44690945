#pragma once
// A picture in memory that sprites are cut from. It keeps its pixels (for pixel access
// and for renderers made later) and creates the GPU texture on first use with a
// renderer, so loaders can make textures before any renderer exists.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/SdlTypes.h"

namespace engine {

class Renderer;

class Texture {
public:
    // Takes ownership of the surface (converted to RGBA32). Null for a null surface.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name = {});
    // Loads a PNG/JPEG file; null (and a log line) when it cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // A plain white 1x1 texture, used for untextured images.
    static std::shared_ptr<Texture> White();

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    // The pixel at (x, y) from the top-left corner; transparent outside.
    Color GetPixel(int x, int y) const;
    // The RGBA32 pixels (owned by the texture); null once released.
    SDL_Surface* Surface() const { return surface_; }
    // Replaces pixels after editing Surface(); the GPU copy is refreshed on next use.
    void MarkPixelsChanged() { gpuStale_ = true; }

    // The GPU texture for this renderer (created or refreshed on demand, linear filter).
    SDL_Texture* Get(Renderer& renderer);

private:
    Texture(SDL_Surface* surface, std::string name);

    SDL_Surface* surface_ = nullptr;
    SDL_Texture* gpu_ = nullptr;
    std::weak_ptr<SDL_Renderer> gpuOwner_;  // expires with the renderer (which frees gpu_)
    bool gpuStale_ = true;
    int width_ = 0;
    int height_ = 0;
    std::string name_;
};

}  // namespace engine
