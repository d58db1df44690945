#pragma once
// The screen as the game sees it: size in pixels, orientation (portrait when narrower
// than high), the rotation lock and auto-rotation, fullscreen and the sleep timeout.
// On the desktop a locked orientation keeps the window's shape (a resize that would
// turn it is turned back); unlocked, any size is allowed. F11 toggles fullscreen.
// Reached through `Instance()` while it lives.

#include <functional>

#include "engine/core/SdlTypes.h"
#include "engine/core/Math.h"
#include "engine/ui/Signal.h"

namespace engine {

enum class ScreenOrientation { Portrait, Landscape };

class Screen {
public:
    // A screen for the window, or a simulated one of that size when window is null.
    Screen(SDL_Window* window, int width, int height);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    static Screen* Instance();

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    ScreenOrientation Orientation() const {
        return width_ < height_ ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
    }
    // Turns the screen: on the desktop the window's sides are swapped when needed.
    void SetOrientation(ScreenOrientation orientation);

    // Auto-rotation on: the shape follows the window. Off: the current orientation is locked.
    bool AutoRotate() const { return autoRotate_; }
    void SetAutoRotate(bool on);
    // The system's own auto-rotation switch (the desktop has none: always on).
    static bool SystemAutoRotate() { return true; }

    bool Fullscreen() const { return fullscreen_; }
    void SetFullscreen(bool on);
    // Keeps the display awake while the game runs (the sleep timeout off).
    void SetNeverSleep(bool on);

    // Simulated screens and the window's size-change events call this.
    void Resize(int width, int height);
    // Listens to window events (size changes) and F11.
    void HandleEvent(const SDL_Event& event);
    // Called with the new size after every change.
    Signal<int, int>& OnResized() { return onResized_; }

private:
    SDL_Window* window_;
    int width_;
    int height_;
    bool autoRotate_ = true;
    bool fullscreen_ = false;
    Signal<int, int> onResized_;
};

}  // namespace engine
