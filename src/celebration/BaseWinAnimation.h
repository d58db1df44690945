#pragma once
// The base of the card choreographies. A kind is configured once (its Setting stores
// durations, easing, distances and places) and then builds, at every SetUp, one fresh
// tween sequence over the given targets (displayed nodes, in order). Play builds it,
// keeps isPlaying true while it runs and reports its end; the sequence belongs to the
// tween manager and plays by itself from the next tween phase.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class Node;
class Object;
}  // namespace engine

namespace tripeaks {

// The displayed elements an animation moves, in order (not owned).
using WinTargets = std::vector<engine::Node*>;

class BaseWinAnimation {
public:
    using Callback = std::function<void()>;

    virtual ~BaseWinAnimation() = default;

    // True from Play until the sequence it returned completes or is killed.
    bool isPlaying() const { return *playing; }
    // Builds the sequence over `targets` and plays it. `onComplete` runs once when it
    // completes (also when completed early); `onPlaying` runs every frame while it
    // plays, as a routine on `host` (both optional; no host, no per-frame call).
    engine::SequenceHandle Play(const WinTargets& targets, Callback onComplete = {}, Callback onPlaying = {},
                                const engine::Object* host = nullptr);
    // The per-frame routine: waits one frame, then calls `onPlaying` every frame while
    // `sequence` plays; ends on the first frame `playing` is false.
    static engine::Routine Playing(engine::SequenceHandle sequence, Callback onPlaying,
                                   std::shared_ptr<const bool> playing);
    // A new sequence over `targets`, not started yet.
    virtual engine::SequenceHandle SetUp(const WinTargets& targets) = 0;

protected:
    // Steps 2 to 4 of every Play: the start, kill and complete callbacks, the flag and
    // the per-frame routine.
    engine::SequenceHandle Watch(engine::SequenceHandle sequence, Callback onComplete, Callback onPlaying,
                                 const engine::Object* host);

private:
    // Shared with the callbacks, so a sequence that outlives its animation object
    // writes nowhere it should not.
    std::shared_ptr<bool> playing = std::make_shared<bool>(false);
};

}  // namespace tripeaks
