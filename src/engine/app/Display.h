#pragma once
// Everything between the scene and the player's eyes and fingers: the screen, the
// renderer, texts, the pointer and back key, and the scene drawer, hooked into the
// engine's input and draw phases. The application makes one; tests make their own
// headless one on an engine.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/SdlTypes.h"
#include "engine/app/Screen.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/text/TextSystem.h"

namespace engine {

class Engine;
class EventPump;

class Display {
public:
    // Window null: headless (software renderer of width x height). `events` may be
    // null (tests feed the pointer directly).
    Display(Engine& engine, EventPump* events, SDL_Window* window, int width, int height,
            std::filesystem::path assetsDir);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    static Display* Instance();
    // False when the renderer could not be made (the reason is logged).
    bool Ready() const { return renderer_ != nullptr; }

    Screen& GetScreen() { return *screen_; }
    Renderer& GetRenderer() { return *renderer_; }
    // Draws from now on with `renderer` (null is ignored); the screen keeps its size. The
    // frame benchmarks submit into a 1x1 target so that no pixels are filled.
    void ReplaceRenderer(std::unique_ptr<Renderer> renderer);
    TextSystem& Text() { return *text_; }
    PointerInput& Input() { return *input_; }
    SceneDrawer& Drawer() { return *drawer_; }

    // The clear colour behind everything.
    void SetBackground(Color color) { background_ = color; }
    // Draws the scene now (the draw phase calls this every frame).
    void DrawFrame();
    // Saves the last drawn frame (a window draws it again to read it before showing);
    // false (and a log line) on failure.
    bool Screenshot(const std::string& path);
    // A new screen size: the window's (in window pixels) or the simulated one.
    void Resize(int width, int height);
    bool Headless() const { return window_ == nullptr; }
    // Sets the root's rectangle to the screen and lays out the interface roots (done
    // before input and drawing each frame; callers that measure between frames use it).
    void PrepareTree();

private:
    // Draws the scene as it stands, outside the frame's timing (a headless pixel read).
    void DrawScene();

    Engine& engine_;
    EventPump* events_;
    SDL_Window* window_;
    int subscription_ = 0;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<TextSystem> text_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<PointerInput> input_;
    std::unique_ptr<SceneDrawer> drawer_;
    int inputHook_ = 0;
    int drawHook_ = 0;
    Color background_{0, 0, 0, 1};
};

}  // namespace engine
