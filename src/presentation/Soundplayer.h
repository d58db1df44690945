#pragma once
// One channel of the general-purpose player: a queue of timed clip plays and timed
// callbacks worked through by a routine on the manager, with pause, resume and stop.

#include <deque>
#include <functional>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"

namespace tripeaks {

class AudioManager;

class Soundplayer {
public:
    Soundplayer(AudioManager& manager, std::unique_ptr<engine::AudioSource> output);
    ~Soundplayer();

    // Queues a clip after `delay` seconds of unpaused time. A negative delay stops the
    // channel first, so the new clip interrupts everything queued.
    void Play(std::shared_ptr<const engine::AudioClip> clip, float delay);
    void Play(int index, float delay);
    // Queues a callback the same way.
    void Do(std::function<void()> callBack, float delay);
    void Pasue();
    void UnPause();
    void Stop();
    // A routine is working through the queue.
    bool IsRun() const { return active_; }

    engine::AudioSource& audioSource() { return *audioSource_; }
    bool isPause = false;
    bool playing = false;

private:
    struct Step {
        bool isClip = true;
        std::shared_ptr<const engine::AudioClip> clip;
        std::function<void()> callBack;
        float delay = 0;
    };
    void Enqueue(Step step);
    engine::Routine Run();

    AudioManager& manager;
    std::unique_ptr<engine::AudioSource> audioSource_;
    std::deque<Step> queue;
    engine::RoutineHandle current;
    // Set from the start of a routine (which runs at once, before its handle is
    // known) until it empties the queue or is stopped.
    bool active_ = false;
    // Counts Stop calls. A routine stopped from inside its own callback is still
    // running that callback: on its return it must leave the queue to its successor.
    unsigned stops_ = 0;
};

}  // namespace tripeaks
