/*
 * Runs a choreography: Play has the derived class build the sequence in SetUp, and Watch attaches
 * the callbacks that keep the playing flag and report the end. An optional routine on the host
 * calls onPlaying each frame, using the same flag to know when to stop.
 */
#include "celebration/BaseWinAnimation.h"

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"

namespace tripeaks {

engine::SequenceHandle BaseWinAnimation::Play(const WinTargets& targets, Callback onComplete, Callback onPlaying,
                                              const engine::Object* host) {
    return Watch(SetUp(targets), std::move(onComplete), std::move(onPlaying), host);
}

engine::SequenceHandle BaseWinAnimation::Watch(engine::SequenceHandle sequence, Callback onComplete,
                                               Callback onPlaying, const engine::Object* host) {
    std::shared_ptr<bool> flag = playing;
    sequence.OnStart([flag] { *flag = true; });
    sequence.OnKill([flag] { *flag = false; });
    // The flag falls before the handler runs, so the handler already sees isPlaying as false.
    sequence.OnComplete([flag, done = std::move(onComplete)] {
        *flag = false;
        if (done) done();
    });
    *flag = true;
    if (onPlaying && host && engine::Engine::HasInstance())
        engine::Engine::Instance().StartRoutine(Playing(sequence, std::move(onPlaying), flag), *host);
    return sequence;
}

engine::Routine BaseWinAnimation::Playing(engine::SequenceHandle sequence, Callback onPlaying,
                                          std::shared_ptr<const bool> playing) {
    co_await engine::NextFrame{};
    while (*playing && sequence.IsValid()) {
        // While the sequence is valid but not playing, the call is skipped and the routine keeps
        // waiting.
        if (sequence.IsPlaying()) onPlaying();
        co_await engine::NextFrame{};
    }
}

}  // namespace tripeaks
