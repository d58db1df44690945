/*
 * Brings up SDL, the data folder, the engine, the event pump, the window and the display in that
 * order, since later parts are built on earlier ones, and takes them down in reverse. Run() then
 * steps the engine, by a fixed clock when headless and by a real clock with pacing when there is a
 * window. A set-up step that fails returns early with ready_ still false, which makes Run() return
 * 1 without a frame.
 */
#include "engine/app/Application.h"

#include <string>
#include <system_error>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace engine {
namespace {

std::filesystem::path ChooseDataDir(const LaunchOptions& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    // SDL allocates this string and the caller has to free it, so it is copied into a path first.
    // A null result falls through to a folder under the current directory.
    if (char* pref = SDL_GetPrefPath("tripeaks", "tripeaks")) {
        std::filesystem::path path(pref);
        SDL_free(pref);
        return path;
    }
    return std::filesystem::current_path() / "tripeaks-data";
}

std::filesystem::path ChooseAssetsDir(const LaunchOptions& options) {
    if (!options.assetsDir.empty()) return options.assetsDir;
    if (char* baseText = SDL_GetBasePath()) {
        // Copied before SDL's string is freed: both candidates are built from it.
        const std::filesystem::path base(baseText);
        SDL_free(baseText);
        std::filesystem::path path = base / "assets";
        if (std::filesystem::is_directory(path)) return path;
        // An installed game keeps its assets in the shared data folder.
        std::filesystem::path installed = base / ".." / "share" / "tripeaks" / "assets";
        if (std::filesystem::is_directory(installed)) return installed;
        // Neither folder exists; the first candidate is returned all the same, so callers cannot
        // take the result as proof that the assets are there.
        return path;
    }
    return "assets";
}

}  // namespace

Application::Application(LaunchOptions options)
    : options_(std::move(options)), headlessWidth_(options_.width), headlessHeight_(options_.height) {
    // The driver choice has to be in place before SDL_Init, which is when SDL reads it.
    if (options_.headless) {
        // No display and no sound device: the software renderer draws into memory.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER | (options_.headless ? 0u : SDL_INIT_VIDEO);
    // After a failure here engine_, events_ and display_ stay null, so Ready() must be checked
    // before the accessors that dereference them.
    if (SDL_Init(systems) != 0) {
        Log::Error(std::string("SDL could not start: ") + SDL_GetError());
        return;
    }
    // Tells the destructor that SDL_Quit is owed.
    sdlUp_ = true;

    dataDir_ = ChooseDataDir(options_);
    assetsDir_ = ChooseAssetsDir(options_);
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    std::filesystem::create_directories(dataDir_ / "files", ec);
    if (ec) Log::Error("The data folder could not be created: " + dataDir_.string());

    engine_ = std::make_unique<Engine>(std::make_unique<PrefStore>(dataDir_ / "prefs.db"));
    events_ = std::make_unique<EventPump>(*engine_);
    // The hook keeps `this`, which stays valid because an Application can be neither copied nor
    // moved and destroys the engine itself.
    engine_->AddHook(FramePhase::Input, [this] {
        if (!options_.headless) events_->Poll();
    });

    if (!options_.headless) {
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");  // the sleep timeout stays off while playing
        window_ = SDL_CreateWindow("Tripeaks", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                                   options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            Log::Error(std::string("The window could not be opened: ") + SDL_GetError());
            return;
        }
    }
    display_ = std::make_unique<Display>(*engine_, events_.get(), window_, options_.width, options_.height, assetsDir_);
    if (!display_->Ready()) return;
    ready_ = true;
}

Application::~Application() {
    // The display was given the engine, the event pump and the window, so it goes first; the pump
    // refers to the engine and goes before it. The window must be destroyed before SDL_Quit.
    display_.reset();
    events_.reset();
    engine_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (sdlUp_) SDL_Quit();
}

void Application::DrawableSize(int& width, int& height) const {
    if (window_) {
        SDL_GetWindowSizeInPixels(window_, &width, &height);
        return;
    }
    width = headlessWidth_;
    height = headlessHeight_;
}

void Application::SetHeadlessSize(int width, int height) {
    headlessWidth_ = width;
    headlessHeight_ = height;
    // With a real window the stored headless size changes but the display is left alone.
    if (display_ && !window_) display_->Resize(width, height);
}

void Application::Pace(std::uint64_t frameStart) {
    // Vsync paces a visible window; this keeps the target rate (1 while paused) when
    // the driver does not, without burning a core.
    double budget = 1.0 / engine_->TargetFrameRate();
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                   static_cast<double>(SDL_GetPerformanceFrequency());
    // The cast drops the fraction of a millisecond: at a target of 50 frames a second the budget
    // is 20 ms, and a frame that took 12.5 ms asks for a delay of 7 ms.
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
}

int Application::Run(std::function<bool()> keepRunning) {
    if (!ready_) return 1;
    if (options_.headless) {
        FixedStepClock clock;
        // Without a frame count, one frame is run when there is no callback, and with a callback
        // it alone decides.
        int frames = options_.frames.value_or(keepRunning ? 0 : 1);
        for (int frame = 0; !engine_->QuitRequested(); ++frame) {
            bool more = frame < frames;
            // The callback stands first in the expression so that it is asked before each frame,
            // even while requested frames remain. With 2 frames requested and a callback that
            // answers true three times and then false, 3 frames run.
            if (keepRunning) more = keepRunning() || more;
            if (!more) break;
            engine_->RunFrame(clock.NextStep());
        }
    } else {
        RealClock clock;
        while (!engine_->QuitRequested()) {
            std::uint64_t start = SDL_GetPerformanceCounter();
            engine_->RunFrame(clock.NextStep());
            // With a window the callback can only end the run; the requested frame count plays no
            // part.
            if (keepRunning && !keepRunning()) break;
            Pace(start);
        }
    }
    // A failed screenshot turns a successful exit code into 1 but does not replace an error code
    // already set.
    if (!options_.screenshot.empty() && !display_->Screenshot(options_.screenshot) && exitCode_ == 0) exitCode_ = 1;
    engine_->Quit();
    return exitCode_;
}

}  // namespace engine
