/*
 * Keeps the game's idea of the screen size in step with a window, or simulates one when there is
 * none. Size changes from events, scripts or a turn of the screen all end in Resize, which stores
 * the size and tells the listeners. Orientation is derived from the stored size, so it changes
 * only there.
 */
#include "engine/app/Screen.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
Screen* currentScreen = nullptr;
}

Screen::Screen(SDL_Window* window, int width, int height) : window_(window), width_(width), height_(height) {
    if (window_) SDL_GetWindowSizeInPixels(window_, &width_, &height_);
    if (!currentScreen) currentScreen = this;
}

Screen::~Screen() {
    if (currentScreen == this) currentScreen = nullptr;
}

Screen* Screen::Instance() { return currentScreen; }

void Screen::Resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    // A window resized from code may report the same size again as an event; this keeps listeners
    // from hearing one change twice.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // Both fields are set before the signal, so a listener that asks the screen for its size gets
    // the new one.
    onResized_.Invoke(width_, height_);
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    if (orientation == Orientation()) return;
    if (window_) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        SDL_SetWindowSize(window_, h, w);
        SDL_GetWindowSizeInPixels(window_, &w, &h);
        // A square window cannot be turned; it counts as landscape.
        Resize(w, h);
        return;
    }
    Resize(height_, width_);
}

void Screen::SetAutoRotate(bool on) { autoRotate_ = on; }

void Screen::SetFullscreen(bool on) {
    if (on == fullscreen_) return;
    fullscreen_ = on;
    if (window_ && SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Error(std::string("Fullscreen could not be switched: ") + SDL_GetError());
}

void Screen::SetNeverSleep(bool on) {
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

void Screen::HandleEvent(const SDL_Event& event) {
    // Key repeats are ignored, otherwise holding F11 would keep toggling.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
        SetFullscreen(!fullscreen_);
        return;
    }
    if (event.type != SDL_WINDOWEVENT || event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
    int w = event.window.data1, h = event.window.data2;
    if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
    // Read before Resize stores the new size, since afterwards the old orientation is gone.
    ScreenOrientation before = Orientation();
    ScreenOrientation after = w < h ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
    if (!autoRotate_ && after != before && window_ && !fullscreen_) {
        // Locked: the window keeps its shape, so a resize that turns it is turned back.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        // For example, a locked 540x960 window dragged to 900x700 is set to 700x900, portrait
        // again.
        SDL_SetWindowSize(window_, wh, ww);
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    }
    Resize(w, h);
}

}  // namespace engine
