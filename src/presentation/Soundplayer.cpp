/*
 * Plays queued clips and runs queued callbacks one after another on a single audio source. Play
 * and Do both end in Enqueue, which starts the routine Run if none is active; otherwise the
 * running loop reaches the new step by itself. Pausing is a flag that Run checks every frame,
 * while Stop empties the queue and raises a counter by which a routine recognises that it has been
 * replaced.
 */
#include "presentation/Soundplayer.h"

#include "engine/runtime/Engine.h"
#include "presentation/AudioManager.h"

namespace tripeaks {

Soundplayer::Soundplayer(AudioManager& owner, std::unique_ptr<engine::AudioSource> output)
    : manager(owner), audioSource_(std::move(output)) {}

// The routine uses this object's members, so it must not resume after they are gone.
Soundplayer::~Soundplayer() { current.Stop(); }

void Soundplayer::Play(std::shared_ptr<const engine::AudioClip> clip, float delay) {
    Enqueue(Step{true, std::move(clip), nullptr, delay});
}

void Soundplayer::Play(int index, float delay) { Play(manager.GetClip(index), delay); }

void Soundplayer::Do(std::function<void()> callBack, float delay) {
    Enqueue(Step{false, nullptr, std::move(callBack), delay});
}

void Soundplayer::Enqueue(Step step) {
    if (step.delay < 0) {
        Stop();
        step.delay = 0;
    }
    queue.push_back(std::move(step));
    if (active_) return;
    active_ = true;
    const unsigned stops = stops_;
    engine::RoutineHandle started = engine::Engine::Instance().StartRoutine(Run(), manager);
    // A Stop inside the routine's first run may already have started its successor.
    if (stops == stops_) current = started;
}

engine::Routine Soundplayer::Run() {
    const engine::Time& time = engine::Engine::Instance().GetTime();
    const unsigned stops = stops_;
    while (!queue.empty()) {
        while (isPause) co_await engine::NextFrame{};
        // The step is moved out of the queue first, so a callback that calls Stop can clear the
        // queue without destroying the function being run.
        Step step = std::move(queue.front());
        queue.pop_front();
        // Paused frames do not count. A delay of 0.05 with frames of 0.02 ends after the third
        // unpaused frame.
        while (step.delay > 0) {
            co_await engine::NextFrame{};
            if (!isPause) step.delay -= time.DeltaTime();
        }
        if (step.isClip) {
            audioSource_->SetClip(step.clip);
            audioSource_->Play();
            playing = true;
            while (isPause || audioSource_->IsPlaying()) co_await engine::NextFrame{};
            playing = false;
            audioSource_->SetClip(nullptr);
        } else if (step.callBack) {
            step.callBack();
            if (stops != stops_) co_return;  // stopped meanwhile: a new routine may own the queue
        }
    }
    active_ = false;
}

void Soundplayer::Pasue() {
    if (!IsRun() || isPause) return;
    isPause = true;
    // When the pause falls in a delay, `playing` stays false and UnPause leaves the source alone.
    if (audioSource_->IsPlaying()) {
        playing = true;
        audioSource_->Pause();
    }
}

void Soundplayer::UnPause() {
    if (!isPause) return;
    isPause = false;
    if (playing) audioSource_->UnPause();
}

void Soundplayer::Stop() {
    if (!IsRun()) return;
    isPause = false;
    if (playing) {
        playing = false;
        audioSource_->Stop();
        audioSource_->SetClip(nullptr);
    }
    queue.clear();
    // During a routine's first run `current` does not hold its handle yet, so only this count can
    // tell that routine to quit.
    ++stops_;
    active_ = false;
    current.Stop();
    current = {};
}

}  // namespace tripeaks
