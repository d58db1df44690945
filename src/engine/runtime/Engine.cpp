#include "engine/runtime/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/AudioDevice.h"
#include "engine/prefs/PrefStore.h"

namespace engine {
namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine() : Engine(nullptr) {}

Engine::Engine(std::unique_ptr<PrefStore> prefs)
    : prefs_(prefs ? std::move(prefs) : std::make_unique<PrefStore>()),
      routines_(std::make_unique<RoutineRunner>(time_)),
      scene_(std::make_unique<Scene>()) {
    assert(currentEngine == nullptr && "one engine at a time");
    currentEngine = this;
}

Engine::~Engine() {
    // The scene goes first so that components may still reach the engine's services.
    scene_.reset();
    routines_.reset();
    audio_.reset();
    hooks_.clear();
    if (currentEngine == this) currentEngine = nullptr;
}

Engine& Engine::Instance() {
    assert(currentEngine != nullptr);
    return *currentEngine;
}

bool Engine::HasInstance() { return currentEngine != nullptr; }

AudioDevice& Engine::Audio() {
    if (!audio_) audio_ = std::make_unique<AudioDevice>();
    return *audio_;
}

int Engine::AddHook(FramePhase phase, FrameHook hook) {
    int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveHook(int id) {
    for (auto& hook : hooks_) {
        if (hook.id == id) hook.call = nullptr;  // erased after the current walk
    }
}

void Engine::RunHooks(FramePhase phase) {
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].call) continue;
        FrameHook call = hooks_[i].call;  // the hook may add or remove hooks
        call();
    }
}

void Engine::RunFrame(float seconds) {
    time_.BeginFrame(seconds);
    stats_.BeginFrame();
    RunHooks(FramePhase::Input);
    stats_.Lap(FrameStats::Phase::Input);
    fixedAccumulator_ += time_.DeltaTime();
    while (fixedAccumulator_ >= FixedDeltaTime) {
        fixedAccumulator_ -= FixedDeltaTime;
        scene_->FixedUpdate();
    }
    scene_->Update();
    RunHooks(FramePhase::Update);
    stats_.Lap(FrameStats::Phase::Update);
    routines_->Step();
    RunHooks(FramePhase::Routines);
    stats_.Lap(FrameStats::Phase::Routines);
    RunHooks(FramePhase::DelayedCalls);
    stats_.Lap(FrameStats::Phase::DelayedCalls);
    RunHooks(FramePhase::Tweens);
    stats_.Lap(FrameStats::Phase::Tweens);
    scene_->LateUpdate();
    RunHooks(FramePhase::LateUpdate);
    stats_.Lap(FrameStats::Phase::LateUpdate);
    // The frame's changes are committed before it is drawn: nothing the player sees
    // (a win, a coin) can be lost by a kill after the picture is shown.
    prefs_->EndFrame();
    stats_.Lap(FrameStats::Phase::StoreCommit);
    // The drawer laps the building of the frame and its drawing itself.
    RunHooks(FramePhase::Draw);
    stats_.Lap(FrameStats::Phase::Drawing);
    scene_->FlushDestroyed();
    RunHooks(FramePhase::EndOfFrame);
    // Whatever the last phases wrote (rare) is committed with this frame too.
    prefs_->EndFrame();
    stats_.Lap(FrameStats::Phase::StoreCommit);
    stats_.EndFrame();
    std::erase_if(hooks_, [](const Hook& h) { return !h.call; });
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    scene_->BroadcastPause(paused);
    if (paused) prefs_->Sync();
}

void Engine::Quit() {
    if (quitDone_) return;
    quitDone_ = true;
    quitRequested_ = true;
    scene_->BroadcastQuit();
    prefs_->Sync();
}

}  // namespace engine
