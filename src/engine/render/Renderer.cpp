/*
 * Batches textured triangles and hands them to SDL, drawing either to a window or to an owned
 * surface. A frame runs from BeginFrame through Quad, Triangles and the clip calls to EndFrame;
 * vertices gather in vertices_ until the texture or the clip changes, or the frame ends, and Flush
 * then submits them as one draw call. With a redraw callback set, frames are batched and counted
 * but not painted, and ReadPixels paints one when the pixels are wanted.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/TriangleSplit.h"

namespace engine {
namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
}  // namespace

// Takes ownership of the SDL renderer and, when given, of the target surface. The window is only
// borrowed and must outlive this object.
Renderer::Renderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* target)
    : renderer_(renderer, SDL_DestroyRenderer), white_(Texture::White()), window_(window), target_(target) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_GetRendererOutputSize(renderer, &width_, &height_);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Room for 256 quads of six vertices before the batch has to reallocate.
    vertices_.reserve(6 * 256);
}

std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window) {
    // SDL reads this hint when a texture is created, so it is set before any upload to this
    // renderer.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) {
        Log::Info(std::string("No hardware renderer, drawing in software: ") + SDL_GetError());
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        Log::Error(std::string("The renderer could not be created: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(r, window, nullptr));
}

std::unique_ptr<Renderer> Renderer::Headless(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("The drawing surface could not be created: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        Log::Error(std::string("The software renderer could not be created: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(r, nullptr, surface));
}

Renderer::~Renderer() {
    // The software renderer draws into target_, so it is released before the surface is freed.
    renderer_.reset();
    if (target_) SDL_FreeSurface(target_);
}

void Renderer::Resize(int width, int height) {
    // A window's size comes from SDL, so the arguments count only for a surface target.
    if (!target_) {
        SDL_GetRendererOutputSize(renderer_.get(), &width_, &height_);
        return;
    }
    if (width == width_ && height == height_) return;
    filled_ = false;  // the new target is blank
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    // On failure the old renderer, surface and size stay in use.
    if (!r) {
        Log::Error(std::string("The drawing surface could not be resized: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    // Textures notice the new renderer and upload their pixels again on next use.
    renderer_ = std::shared_ptr<SDL_Renderer>(r, SDL_DestroyRenderer);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    software_ = true;
    // Freed only now that the renderer drawing into it has been replaced.
    SDL_FreeSurface(target_);
    target_ = surface;
    SDL_GetRendererOutputSize(r, &width_, &height_);
}

// A callback turns painting off until pixels are read; an empty function turns it back on for
// every frame.
void Renderer::FillOnRead(std::function<void()> redraw) {
    redraw_ = std::move(redraw);
    fill_ = !redraw_;
    filled_ = fill_;
}

void Renderer::BeginFrame(Color clear) {
    // The window may have changed size since the last frame.
    if (window_) SDL_GetRendererOutputSize(renderer_.get(), &width_, &height_);
    drawCalls_ = 0;
    // Drops clips left by an unbalanced push, so they cannot cut into this frame.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    if (!fill_) return;
    SDL_SetRenderDrawColor(renderer_.get(), ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(renderer_.get());
}

// Untextured shapes use the white texture, so the tint alone gives their colour and they share
// batches.
Texture* Renderer::Resolve(Texture* texture) { return texture ? texture : white_.get(); }

void Renderer::Quad(Texture* texture, const Vec2 corners[4], const Vec2 uv[4], Color tint) {
    if (tint.a <= 0) return;
    SDL_Color c{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
    SDL_Vertex v[6];
    // Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must be given
    // in order around the quad.
    static constexpr int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) {
        int k = order[i];
        v[i] = SDL_Vertex{{corners[k].x, corners[k].y}, c, {uv[k].x, uv[k].y}};
    }
    Triangles(texture, v, 6);
}

void Renderer::Triangles(Texture* texture, const SDL_Vertex* vertices, int count) {
    texture = Resolve(texture);
    // The waiting vertices belong to the previous texture, so they are drawn before batchTexture_
    // changes.
    if (texture != batchTexture_) Flush();
    batchTexture_ = texture;
    // Splitting matters only to the software rasteriser, and is skipped when the frame is not
    // painted.
    if (software_ && fill_) {
        TriangleSplit::Append(vertices, count, std::max(texture->Width(), texture->Height()), vertices_);
    } else {
        vertices_.insert(vertices_.end(), vertices, vertices + count);
    }
}

void Renderer::Flush() {
    if (vertices_.empty() || !batchTexture_) {
        vertices_.clear();
        return;
    }
    // Without an SDL texture the batch is dropped and not counted.
    SDL_Texture* gpu = batchTexture_->Get(*this);
    if (gpu) {
        if (fill_)
            SDL_RenderGeometry(renderer_.get(), gpu, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
        // Counted even when nothing is painted, so the figure still reflects the batching.
        ++drawCalls_;
    }
    vertices_.clear();
}

void Renderer::PushClip(Rect screenRect) {
    // Triangles queued so far must be drawn under the old clip.
    Flush();
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        float x0 = std::max(outer.x, screenRect.x), y0 = std::max(outer.y, screenRect.y);
        float x1 = std::min(outer.x + outer.width, screenRect.x + screenRect.width);
        float y1 = std::min(outer.y + outer.height, screenRect.y + screenRect.height);
        // Nested clips only shrink. Disjoint ones get size zero: an outer span of 0 to 100 and an
        // inner one of 150 to 200 give x0 = 150, x1 = 100 and width 0.
        screenRect = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    clips_.push_back(screenRect);
    ApplyClip();
}

void Renderer::PopClip() {
    Flush();
    // A pop without a matching push is ignored.
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void Renderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        return;
    }
    const Rect& r = clips_.back();
    // Rounds outwards so partly covered edge pixels stay visible: x 10.4 with width 5.2 becomes 10
    // to 16, a width of 6.
    SDL_Rect clip{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                  static_cast<int>(std::ceil(r.x + r.width) - std::floor(r.x)),
                  static_cast<int>(std::ceil(r.y + r.height) - std::floor(r.y))};
    // An empty clip would switch clipping off in SDL: clip to a point outside instead.
    if (clip.w <= 0 || clip.h <= 0) clip = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_.get(), &clip);
}

void Renderer::EndFrame() {
    Flush();
    // No texture pointer is carried into the next frame, when the texture may be gone.
    batchTexture_ = nullptr;
    filled_ = fill_;
    // Captured before presenting, because the back buffer's contents are undefined afterwards.
    if (!capturePath_.empty()) {
        captureOk_ = SavePng(capturePath_);
        capturePath_.clear();
    }
    if (window_) SDL_RenderPresent(renderer_.get());
    else if (fill_) SDL_RenderFlush(renderer_.get());
}

// Returns a new RGBA surface that the caller must free, or null on failure.
SDL_Surface* Renderer::ReadPixels() {
    // The callback has to run a whole frame through EndFrame, which sets filled_; otherwise the
    // next read would redraw again.
    if (!filled_ && redraw_) {
        fill_ = true;
        redraw_();
        fill_ = false;
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    // SDL queues its drawing, and target_ is read directly below, so the queue has to reach the
    // surface first.
    SDL_RenderFlush(renderer_.get());
    if (target_) {
        // Without blending the copy keeps the alpha values as they are, instead of mixing them
        // with the blank surface.
        SDL_SetSurfaceBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(target_, nullptr, out, nullptr);
        return out;
    }
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

bool Renderer::SavePng(const std::string& path) {
    SDL_Surface* pixels = ReadPixels();
    if (!pixels) {
        Log::Error("The screenshot could not be read: " + path);
        return false;
    }
    bool ok = IMG_SavePNG(pixels, path.c_str()) == 0;
    SDL_FreeSurface(pixels);
    if (!ok) Log::Error("The screenshot could not be written: " + path);
    return ok;
}

}  // namespace engine
