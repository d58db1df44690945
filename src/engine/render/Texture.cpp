/*
 * Holds a picture's pixels in memory and copies them to one renderer at a time on demand. Load and
 * White both end in FromSurface, so the surface is RGBA32, which GetPixel and the upload in Get
 * rely on. gpuOwner_ tells whether the renderer behind gpu_ still lives, and gpuStale_ whether the
 * pixels must be sent again.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(surface), width_(surface->w), height_(surface->h), name_(std::move(name)) {}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // The source surface is freed even when the conversion fails, so the caller must not touch
        // it after the call.
        SDL_FreeSurface(surface);
        if (!rgba) {
            Log::Error(std::string("A picture could not be converted: ") + SDL_GetError());
            return nullptr;
        }
    }
    return std::shared_ptr<Texture>(new Texture(rgba, std::move(name)));
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        Log::Error("A picture could not be read: " + path);
        return nullptr;
    }
    return FromSurface(surface, path);
}

std::shared_ptr<Texture> Texture::White() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    return FromSurface(surface, "white");
}

Texture::~Texture() {
    // SDL frees a renderer's textures with it; destroying gpu_ after that would free it twice.
    if (gpu_ && !gpuOwner_.expired()) SDL_DestroyTexture(gpu_);
    if (surface_) SDL_FreeSurface(surface_);
}

Color Texture::GetPixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Rows are pitch bytes apart, which may exceed width * 4 through padding.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint8* p = row + x * 4;  // RGBA32 is byte order R, G, B, A
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

SDL_Texture* Texture::Get(Renderer& renderer) {
    std::shared_ptr<SDL_Renderer> owner = gpuOwner_.lock();
    // An expired owner locks to null, so a dead renderer lands here as well as a different one.
    if (gpu_ && owner.get() != renderer.Sdl()) {
        // A texture of a renderer that is gone was freed with it.
        if (owner) SDL_DestroyTexture(gpu_);
        gpu_ = nullptr;
    }
    if (!gpu_) {
        if (!surface_) return nullptr;
        gpu_ = SDL_CreateTexture(renderer.Sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (!gpu_) {
            Log::Error(std::string("A texture could not be created: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(gpu_, SDL_ScaleModeLinear);
        gpuOwner_ = renderer.Owner();
        // A new texture has no defined contents, so this forces the upload below even if the old
        // copy was current.
        gpuStale_ = true;
    }
    if (gpuStale_) {
        SDL_UpdateTexture(gpu_, nullptr, surface_->pixels, surface_->pitch);
        gpuStale_ = false;
    }
    return gpu_;
}

}  // namespace engine
