#pragma once
// Draws textured triangles with SDL's renderer. Quads of the same texture and clip
// are gathered into one SDL_RenderGeometry call, so a tree of sprites from one sheet
// costs one call however rotated, scaled or tinted they are. Counts the calls made.
//
// In a window: the hardware renderer with vsync. Headless: the software renderer
// drawing into a surface, which screenshots read. A headless display fills pixels only
// when they are read (FillOnRead): a frame then gathers and counts its calls as usual
// and leaves the filling to the read, which has the frame drawn again.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SdlTypes.h"

namespace engine {

class Texture;

class Renderer {
public:
    // Hardware renderer with vsync for the window (software when none is available).
    static std::unique_ptr<Renderer> ForWindow(SDL_Window* window);
    // Software renderer into a new surface of that size.
    static std::unique_ptr<Renderer> Headless(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* Sdl() const { return renderer_.get(); }
    // Shared owner of the SDL renderer: textures watch it to know when it is gone.
    const std::shared_ptr<SDL_Renderer>& Owner() const { return renderer_; }
    // The output size in pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Headless: makes a new target surface of that size. Window: reads the new size.
    void Resize(int width, int height);

    // Starts a frame cleared to the colour; resets the call count.
    void BeginFrame(Color clear = {0, 0, 0, 1});
    // A textured quad: four corners in pixels (top-left, top-right, bottom-right,
    // bottom-left of the picture) with their texture coordinates, tinted.
    void Quad(Texture* texture, const Vec2 corners[4], const Vec2 uv[4], Color tint);
    // Triangles sharing a texture (nine-slice grids); null texture: plain colour.
    void Triangles(Texture* texture, const SDL_Vertex* vertices, int count);
    // Clip to a screen rectangle (intersected with the current one) until PopClip.
    void PushClip(Rect screenRect);
    void PopClip();
    // Sends what is gathered; then shows the frame (window) or keeps it (headless).
    void EndFrame();
    void Flush();

    int DrawCalls() const { return drawCalls_; }
    // From now on frames fill no pixels; a read of pixels first calls `redraw`, which
    // draws the frame again (BeginFrame to EndFrame) with pixels. Null: every frame fills.
    void FillOnRead(std::function<void()> redraw);
    // The last frame's pixels as an RGBA32 surface (caller owns it).
    SDL_Surface* ReadPixels();
    // Saves the last frame as PNG; false (and a log line) on failure. A window's frame
    // is gone once shown: there, ask with CaptureAtEndFrame before drawing it.
    bool SavePng(const std::string& path);
    // The next EndFrame saves the frame before showing it; the result is LastCaptureOk.
    void CaptureAtEndFrame(std::string path) { capturePath_ = std::move(path); }
    bool LastCaptureOk() const { return captureOk_; }
    bool Windowed() const { return window_ != nullptr; }

private:
    Renderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* target);
    void ApplyClip();
    Texture* Resolve(Texture* texture);

    std::shared_ptr<SDL_Renderer> renderer_;
    std::shared_ptr<Texture> white_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* target_ = nullptr;  // headless only, owned
    int width_ = 0;
    int height_ = 0;
    std::vector<SDL_Vertex> vertices_;
    Texture* batchTexture_ = nullptr;
    std::vector<Rect> clips_;
    int drawCalls_ = 0;
    bool software_ = false;  // SDL's software rasteriser: big triangles are cut (TriangleSplit)
    std::function<void()> redraw_;  // set: frames fill no pixels until a read asks for them
    bool fill_ = true;              // this frame sends its triangles to SDL
    bool filled_ = true;            // the target holds the last frame's pixels
    std::string capturePath_;
    bool captureOk_ = false;
};

}  // namespace engine
