/*
 * Keeps started coroutines in one list and resumes them as their waits end. Adopt takes over a
 * coroutine and runs it to its first wait; Step later asks Ready and calls Resume. Stopping just
 * sets a flag, and the end of Step removes stopped and finished entries, which frees their
 * coroutine frames.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

RoutineRunner::RoutineRunner(const Time& time) : time_(time) {}

RoutineRunner::~RoutineRunner() { routines_.clear(); }

// hasHost is false because an empty handle reports itself destroyed, and Step would otherwise stop
// a routine that has no host.
RoutineHandle RoutineRunner::Start(Routine routine) { return Adopt(routine.Release(), {}, false); }

RoutineHandle RoutineRunner::Start(Routine routine, ObjectHandle host) {
    return Adopt(routine.Release(), std::move(host), true);
}

RoutineHandle RoutineRunner::Adopt(Routine::Handle handle, ObjectHandle host, bool hasHost) {
    if (!handle) return {};
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    state->host = std::move(host);
    state->hasHost = hasHost;
    // Recorded before the first run, so a Step in the same frame does not resume the routine a
    // second time.
    state->startedFrame = time_.FrameCount();
    routines_.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

// Runs the body to its next wait, then turns what the awaiter left in the promise into something
// Ready can test. The promise stays readable after the body ends, because the final suspend keeps
// the frame alive until its state is destroyed.
void RoutineRunner::Resume(RoutineState& state) {
    auto& promise = state.handle.promise();
    promise.wait = RoutineWait::None;
    state.running = true;
    state.handle.resume();
    state.running = false;
    if (state.handle.done()) return;
    switch (promise.wait) {
        case RoutineWait::Seconds:
            // The deadline counts from now: a 0.5 s wait begun at 10.0 is due at 10.5, so with 0.2
            // s frames it resumes at about 10.6.
            promise.resumeAt = time_.TimeSinceStart() + promise.waitSeconds;
            break;
        case RoutineWait::RealSeconds:
            promise.resumeAt = time_.UnscaledTimeSinceStart() + promise.waitSeconds;
            break;
        case RoutineWait::Routine:
            if (promise.child) {
                Routine child = std::move(promise.child->routine);
                promise.child.reset();
                // The child inherits the host and runs at once, inside the parent's Resume. Even
                // if it finishes here, the parent waits for a later Step.
                RoutineHandle started = Adopt(child.Release(), state.host, state.hasHost);
                // Ready polls awaited, while RoutineHandle::Stop follows child; waiting on a plain
                // RoutineHandle sets just the first.
                promise.awaited = started.state_;
                state.child = started.state_;
            }
            break;
        default:
            break;
    }
}

bool RoutineRunner::Ready(RoutineState& state) const {
    auto& promise = state.handle.promise();
    switch (promise.wait) {
        case RoutineWait::None:
        case RoutineWait::NextFrame:
            return true;
        case RoutineWait::Seconds:
            return time_.TimeSinceStart() >= promise.resumeAt;
        case RoutineWait::RealSeconds:
            return time_.UnscaledTimeSinceStart() >= promise.resumeAt;
        case RoutineWait::Until:
            return promise.until && promise.until();
        case RoutineWait::Routine:
            // A stopped or already freed routine also counts as not running, so its waiter goes
            // on.
            return !RoutineHandle(promise.awaited).IsRunning();
    }
    return true;
}

void RoutineRunner::Step() {
    std::int64_t frame = time_.FrameCount();
    // Index walk with the length read afresh: routines started during the step were
    // already run up to their first wait and are left for the next frame.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        // A copy of the pointer, since a routine started during Resume can reallocate the list.
        std::shared_ptr<RoutineState> state = routines_[i];
        if (state->stopped || state->handle.done() || state->startedFrame == frame) continue;
        if (state->hasHost && state->host.IsDestroyed()) {
            state->stopped = true;
            continue;
        }
        if (Ready(*state)) Resume(*state);
    }
    // An entry whose body is still on the call stack is kept, because destroying a coroutine that
    // is not suspended is undefined.
    std::erase_if(routines_, [](const auto& s) { return !s->running && (s->stopped || s->handle.done()); });
}

// The entries stay in the list until the next Step erases them.
void RoutineRunner::StopAll() {
    for (auto& state : routines_) state->stopped = true;
}

std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& s) {
        return !s->stopped && !s->handle.done();
    }));
}

}  // namespace engine
