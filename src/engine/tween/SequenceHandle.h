#pragma once
// A handle to a sequence: the fluent settings of every tween plus the building calls.
// A member must be a new top-level tween that has not started yet (made in this
// frame, or paused since it was made); the sequence then owns it.

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSettings.h"

namespace engine {

class TweenSequence;

class SequenceHandle final : public TweenSettings<SequenceHandle> {
public:
    using TweenSettings<SequenceHandle>::TweenSettings;

    // Places `member` at the sequence's current end.
    SequenceHandle& Append(const TweenRef& member);
    // Places `member` at the start of the member added last.
    SequenceHandle& Join(const TweenRef& member);
    // Places `member` at `time` seconds from the sequence's start.
    SequenceHandle& Insert(float time, const TweenRef& member);
    // Lengthens the sequence by `seconds` of nothing.
    SequenceHandle& AppendInterval(float seconds);
    // Calls `callback` when the sequence reaches its current end.
    SequenceHandle& AppendCallback(Callback callback);
    // Calls `callback` when the sequence reaches `time`.
    SequenceHandle& InsertCallback(float time, Callback callback);

    operator TweenHandle() const { return TweenHandle(Get()); }

private:
    enum class Where { End, LastStart, At };
    SequenceHandle& Add(Where where, float time, const TweenRef& member);
    TweenSequence* Sequence() const;
};

}  // namespace engine
