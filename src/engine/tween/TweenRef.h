#pragma once
// The part of a tween handle that every handle has: a checked, non-owning reference to
// a tween and its controls and queries. Safe to keep after the tween has ended: a
// handle to a killed or removed tween is inert (controls do nothing, queries answer as
// for a finished tween).

#include "engine/core/Object.h"
#include "engine/tween/TweenBase.h"

namespace engine {

class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(TweenBase* tween) : tween_(tween) {}

    // The tween still exists and was not killed.
    bool IsValid() const { return Get() != nullptr; }
    explicit operator bool() const { return IsValid(); }
    // The tween, or null once it is killed or removed.
    TweenBase* Get() const;

    // Playing: not paused, not complete, not killed.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played, loops included.
    float Elapsed() const;
    // One loop's duration, or all loops (Infinity-like large value for endless loops).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    // Controls of top-level tweens (a tween inside a sequence logs an error and stays).
    void Play() const;
    void Pause() const;
    // Back to the start and playing again (start values as first read).
    void Restart() const;
    // Back to the start, paused.
    void Rewind() const;
    // Jumps to `seconds` (loops included) without firing callbacks.
    void Goto(float seconds, bool andPlay = false) const;
    // Jumps to the end and fires every completion still owed, nested ones included.
    void Complete() const;
    // Ends it without completing; only its kill callback fires.
    void Kill() const;

    friend bool operator==(const TweenRef& a, const TweenRef& b) { return a.Get() == b.Get(); }

private:
    WeakRef<TweenBase> tween_;
};

}  // namespace engine
