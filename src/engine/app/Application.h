#pragma once
// The running program: SDL set-up, the player's data folder and store, the window (or
// none when headless), the event pump and the frame loop. The game's layers build
// their scene on the engine before Run() and may hook into its phases.

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/SdlTypes.h"
#include "engine/app/Display.h"
#include "engine/app/EventPump.h"
#include "engine/app/LaunchOptions.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"

namespace engine {

class Application {
public:
    explicit Application(LaunchOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // False when SDL or the window could not be set up (the reason is logged).
    bool Ready() const { return ready_; }
    const LaunchOptions& Options() const { return options_; }
    Engine& GetEngine() { return *engine_; }
    EventPump& Events() { return *events_; }
    // The screen, renderer, texts and pointer input (present once Ready()).
    Display& GetDisplay() { return *display_; }
    SDL_Window* Window() const { return window_; }
    bool Headless() const { return options_.headless; }
    // The player's data folder (created when missing) and the streaming-assets folder.
    const std::filesystem::path& DataDir() const { return dataDir_; }
    const std::filesystem::path& AssetsDir() const { return assetsDir_; }
    // The drawable size in pixels: the window's, or --size when headless.
    void DrawableSize(int& width, int& height) const;
    // Headless: changes the simulated screen size (the script's resize command).
    void SetHeadlessSize(int width, int height);

    // Runs frames until quit (window), or the requested number of fixed steps
    // (headless), then saves --screenshot. `keepRunning`, when given, is asked after every headless frame and
    // may end the run earlier or keep it going past --frames (scripts, autoplay).
    // Returns the process exit status.
    int Run(std::function<bool()> keepRunning = {});
    void SetExitCode(int code) { exitCode_ = code; }

private:
    void Pace(std::uint64_t frameStart);

    LaunchOptions options_;
    bool ready_ = false;
    bool sdlUp_ = false;
    std::filesystem::path dataDir_;
    std::filesystem::path assetsDir_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<EventPump> events_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Display> display_;
    int headlessWidth_;
    int headlessHeight_;
    int exitCode_ = 0;
};

}  // namespace engine
