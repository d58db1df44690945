/*
 * Checks and forwards the building calls of a sequence. Append, Join and Insert share Add, which
 * refuses a bad member with a log line, then takes it from the TweenManager and passes its
 * ownership to the sequence. Calls on a handle whose sequence is gone do nothing.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

// The cast holds only because this handle is made for a TweenSequence; a null Get() stays null.
TweenSequence* SequenceHandle::Sequence() const { return static_cast<TweenSequence*>(Get()); }

SequenceHandle& SequenceHandle::Add(Where where, float time, const TweenRef& member) {
    TweenSequence* sequence = Sequence();
    if (!sequence) return *this;
    TweenBase* child = member.Get();
    if (!child) {
        Log::Error("A tween that is gone cannot join a sequence");
        return *this;
    }
    if (sequence->IsWalking()) {
        Log::Error("A sequence cannot be changed from the callbacks of its own members");
        return *this;
    }
    // Walking up the parents also catches indirect cycles, such as adding an outer sequence to one
    // nested inside it.
    for (TweenBase* p = sequence; p; p = p->Parent()) {
        if (p == child) {
            Log::Error("A sequence cannot contain itself");
            return *this;
        }
    }
    // Ownership moves only after the checks above: returning early with owned set would destroy
    // the member.
    std::unique_ptr<TweenBase> owned = TweenManager::Instance().Release(child);
    if (!owned) {
        Log::Error("Only a new tween that has not started can join a sequence");
        return *this;
    }
    switch (where) {
        case Where::End: sequence->Append(std::move(owned)); break;
        case Where::LastStart: sequence->Join(std::move(owned)); break;
        case Where::At: sequence->Insert(time, std::move(owned)); break;
    }
    return *this;
}

SequenceHandle& SequenceHandle::Append(const TweenRef& member) { return Add(Where::End, 0, member); }
SequenceHandle& SequenceHandle::Join(const TweenRef& member) { return Add(Where::LastStart, 0, member); }
SequenceHandle& SequenceHandle::Insert(float time, const TweenRef& member) { return Add(Where::At, time, member); }

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (TweenSequence* s = Sequence()) s->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(Callback callback) {
    if (TweenSequence* s = Sequence()) s->AppendCallback(std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float time, Callback callback) {
    if (TweenSequence* s = Sequence()) s->InsertCallback(time, std::move(callback));
    return *this;
}

}  // namespace engine
