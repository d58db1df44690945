#pragma once
// The running game's engine: time, the scene, routines, the preference store and the
// services hooked into the frame. One Engine exists per run (tests make their own);
// `Instance()` reaches it from anywhere in the scene's code.
//
// One frame (RunFrame): time advances, then the phases of FramePhase run in order:
// Input hooks, FixedUpdate at 50 Hz and Update of components, routines, delayed calls,
// tweens, LateUpdate, the store's commit, drawing, destruction, end-of-frame hooks and
// a second commit of anything written after the first.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/runtime/FramePhase.h"
#include "engine/runtime/FrameStats.h"

namespace engine {

// Held by pointer: the files that use the store or the audio include their headers
// (the store's brings <filesystem>, the audio's the whole mixer).
class AudioDevice;
class PrefStore;

class Engine {
public:
    using FrameHook = std::function<void()>;

    // An engine on an in-memory store, or on `prefs` (an in-memory store when null).
    Engine();
    explicit Engine(std::unique_ptr<PrefStore> prefs);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this run; only valid while one exists.
    static Engine& Instance();
    static bool HasInstance();

    Time& GetTime() { return time_; }
    // The per-phase frame times (off unless switched on).
    FrameStats& Stats() { return stats_; }
    Scene& GetScene() { return *scene_; }
    RoutineRunner& Routines() { return *routines_; }
    PrefStore& Prefs() { return *prefs_; }
    // The sound output, opened on first use (silent when no device can be opened).
    AudioDevice& Audio();

    // Runs one frame of `seconds` (unscaled). Headless runs and tests pass 1/60.
    void RunFrame(float seconds);

    // Adds work to a phase; hooks of one phase run in the order they were added.
    // Returns an id for RemoveHook.
    int AddHook(FramePhase phase, FrameHook hook);
    void RemoveHook(int id);

    // The app went to the background (true) or came back. Components are told, the
    // store is synced on the way out. The target frame rate drops to 1 while paused.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    // The app is closing: components are told, the store is synced.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    int TargetFrameRate() const { return paused_ ? 1 : targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }
    static constexpr float FixedDeltaTime = 0.02f;

    // Starts a routine hosted by `host` (ends when the host is destroyed).
    RoutineHandle StartRoutine(Routine routine, const Object& host) {
        return routines_->Start(std::move(routine), host.Handle());
    }
    RoutineHandle StartRoutine(Routine routine) { return routines_->Start(std::move(routine)); }

private:
    void RunHooks(FramePhase phase);

    struct Hook {
        int id;
        FramePhase phase;
        FrameHook call;
    };

    Time time_;
    FrameStats stats_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<AudioDevice> audio_;
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    float fixedAccumulator_ = 0;
    int targetFrameRate_ = 60;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool quitDone_ = false;
};

}  // namespace engine
