/*
 * Keeps a tween's clock and turns time into rendered content and callbacks. Tick spends the delay,
 * then RunTo advances in steps cut at the boundaries that NextBoundary reports, and GoTo performs
 * each step: it starts the tween, walks the loops, renders and fires. Control calls made from a
 * callback while busy_ is set are stored and carried out by RunDeferred after the run. Raising
 * generation_ marks steps begun earlier as outdated. Tweens with a parent refuse direct control,
 * since their sequence drives them.
 */
#include "engine/tween/TweenBase.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

TweenBase::~TweenBase() = default;

void TweenBase::SetLoops(int loops, LoopType type) {
    if (loops == 0 || loops < -1) {
        Log::Error("Tween loops must be -1 (endless) or at least 1, not " + std::to_string(loops));
        loops = 1;
    }
    // An endless member would give its sequence an infinite length.
    if (loops == -1 && parent_) {
        Log::Error("A tween inside a sequence cannot loop endlessly; it plays once");
        loops = 1;
    }
    loops_ = loops;
    loopType_ = type;
    TimingChanged();
}

void TweenBase::SetDelay(float seconds) {
    if (parent_) {
        Log::Error("The delay of a tween inside a sequence is fixed when it is added");
        return;
    }
    delay_ = seconds > 0 ? seconds : 0;
    // Once rendered, a new delay waits for the next Restart or Rewind, which reload delayLeft_.
    if (!rendered_) delayLeft_ = delay_;
}

void TweenBase::SetEase(Ease ease) { ease_ = ease == Ease::Unset ? DefaultEase : ease; }

void TweenBase::SetTarget(const Object& target) {
    target_ = &target;
    // The handle tells whether the object still lives, which the bare pointer cannot.
    targetHandle_ = target.Handle();
}

double TweenBase::TotalDuration() const {
    double d = LoopDuration();
    // An endless tween of zero length totals 0, so it completes at once instead of looping for
    // ever.
    if (loops_ < 0) return d > 0 ? Infinity : 0;
    return d * loops_;
}

void TweenBase::TimingChanged() {
    for (TweenBase* p = parent_; p; p = p->parent_) p->DurationChanged();
}

bool TweenBase::HasEvents() const {
    if (eventsDirty_) {
        events_ = ComputeEvents();
        eventsDirty_ = false;
    }
    return events_;
}

void TweenBase::EventsChanged() {
    // Ancestors are marked too, because their cached answer can depend on this tween.
    for (TweenBase* p = this; p; p = p->parent_) p->eventsDirty_ = true;
}

bool TweenBase::RefuseNested(std::string_view what) const {
    if (!parent_) return false;
    Log::Error(std::string(what) + " was called on a tween inside a sequence; control the sequence instead");
    return true;
}

// Splits a position into a loop index and the time within it. With d = 1 and 3 loops, 2.5 gives
// {2, 0.5}; 2.0 gives {1, 1} when arriving forward but {2, 0} when arriving backward.
TweenBase::LoopPoint TweenBase::Locate(double position, bool arrivingForward, double d, double total) const {
    if (d <= 0) return {0, 0};
    if (total != Infinity && position >= total - Epsilon) return {loops_ - 1, d};
    if (loops_ == 1) return {0, std::max(0.0, position)};
    auto loop = static_cast<long long>(std::floor((position + Epsilon) / d));
    double local = std::max(0.0, position - static_cast<double>(loop) * d);
    // Arriving forward exactly on a loop's end shows that loop's end, not the next start.
    if (arrivingForward && loop > 0 && local <= Epsilon) {
        --loop;
        local = d;
    }
    return {loop, std::min(local, d)};
}

// Counts finished loops whatever the direction: 2.0 with d = 1 counts 2. A zero-length tween has
// finished them all, an endless one counting as one.
int TweenBase::LoopsDoneAt(double position, double d, double total) const {
    int loops = loops_ < 0 ? 1 : loops_;
    if (d <= 0) return loops;
    if (total != Infinity && position >= total - Epsilon) return loops;
    if (loops_ == 1) return 0;
    double done = std::floor((position + Epsilon) / d);
    // The cap keeps the conversion within the range of int.
    return done > 2e9 ? 2000000000 : static_cast<int>(done);
}

// Moves the tween to `position`, the one place where content is rendered. With step.fire false it
// is a silent jump. Callbacks may restart or kill the tween, so the step is checked again after
// them before more state is touched.
void TweenBase::GoTo(double position, const TweenStep& step) {
    if (step.Aborted()) return;
    double d = LoopDuration();
    double total = loops_ < 0 ? (d > 0 ? Infinity : 0) : d * loops_;
    position = std::clamp(position, 0.0, total);
    if (target_ && !targetHandle_.IsAlive()) {
        // The target is gone: the tween goes on counting time but touches nothing.
        position_ = position;
        // The position must still advance, or the loop in RunTo would never reach its end.
        rendered_ = true;
        return;
    }
    if (!started_) {
        // ResetState leaves started_ alone, so a restart replays from the start values captured
        // the first time.
        started_ = true;
        Startup();
    }
    if (!startFired_ && step.fire) {
        startFired_ = true;
        Fire(onStart_);
        if (step.Aborted()) return;
    }
    bool first = !rendered_;
    double old = first ? 0 : position_;
    bool forward = first || position >= old;
    rendered_ = true;
    position_ = position;

    if (d <= 0) {
        RenderContent(0, step);
    } else {
        LoopPoint to = Locate(position, forward, d, total);
        if (first) loop_ = 0;
        if (!step.fire) {
            // A jump: no loop needs to be walked through, only the content set right.
            if (to.loop != loop_ && loopType_ == LoopType::Restart && !first) {
                if (to.loop > loop_)
                    RewindContent(step);
                else
                    RenderContent(d, step);
            }
            loop_ = to.loop;
            RenderContent(ContentTime(to.loop, to.local, d), step);
            completedLoops_ = LoopsDoneAt(position, d, total);
        } else {
            // Going from 0.5 to 2.5 with d = 1 renders the ends of loops 0 and 1 before the middle
            // of loop 2, so no loop's end is skipped.
            while (to.loop > loop_) {
                RenderContent(ContentTime(loop_, d, d), step);
                if (step.Aborted()) return;
                // A step that stopped exactly on this loop's end has already counted and announced
                // it; the test prevents a second call.
                if (completedLoops_ <= loop_) {
                    completedLoops_ = static_cast<int>(loop_ + 1);
                    Fire(onStepComplete_);
                    if (step.Aborted()) return;
                }
                ++loop_;
                if (loopType_ == LoopType::Restart) RewindContent(step);
            }
            while (to.loop < loop_) {
                RenderContent(ContentTime(loop_, 0, d), step);
                if (step.Aborted()) return;
                --loop_;
                if (loopType_ == LoopType::Restart) {
                    // Moving back into a Restart loop puts the content at its end without
                    // callbacks, as this is a reset and not playback.
                    TweenStep silent = step;
                    silent.fire = false;
                    RenderContent(d, silent);
                }
            }
            RenderContent(ContentTime(to.loop, to.local, d), step);
            if (step.Aborted()) return;
        }
    }

    bool atEnd = total != Infinity && position >= total - Epsilon;
    if (!step.fire) {
        completedLoops_ = LoopsDoneAt(position, d, total);
        complete_ = atEnd;
        return;
    }
    int done = LoopsDoneAt(position, d, total);
    bool loopEnd = done > completedLoops_;
    // Steps cut at inner boundaries skip the update callback, so it runs on the last step of a run
    // or where a loop ends.
    if (onUpdate_ && (first || position != old) && (step.final || atEnd || loopEnd)) {
        Fire(onUpdate_);
        if (step.Aborted()) return;
    }
    if (forward) {
        while (completedLoops_ < done) {
            // Counted before firing, so an abort in the callback does not announce the loop again.
            ++completedLoops_;
            Fire(onStepComplete_);
            if (step.Aborted()) return;
        }
    } else {
        // Loops that are undone by moving back can announce their end again later.
        completedLoops_ = std::min(completedLoops_, done);
    }
    if (atEnd && forward) {
        // Completion fires once on arriving forward; leaving the end clears the flag so it can
        // fire again.
        if (!complete_) {
            complete_ = true;
            Fire(onComplete_);
        }
    } else if (!atEnd) {
        complete_ = false;
    }
}

// Finds the nearest loop edge or content event strictly beyond `position` in the given direction,
// or an infinity if there is none. Tweens without events need no cuts.
double TweenBase::NextBoundary(double position, bool forward) const {
    double d = LoopDuration();
    if (d <= 0 || !HasEvents()) return forward ? Infinity : -Infinity;
    double total = TotalDuration();
    if (forward) {
        if (position >= total - Epsilon) return Infinity;
        auto loop = static_cast<long long>(std::floor((position + Epsilon) / d));
        double loopStart = static_cast<double>(loop) * d;
        double result = std::min(loopStart + d, total);
        double local = std::clamp(position - loopStart, 0.0, d);
        // A loop whose start shows content time 0 plays its content forward; otherwise times are
        // mirrored. With d = 2 at 2.5 in a mirrored loop, content time is 1.5, and an event at
        // content time 1 falls at 2 + (2 - 1) = 3.
        bool contentForward = ContentTime(loop, 0, d) == 0;
        double c = contentForward ? local : d - local;
        double next = NextContentBoundary(c, contentForward);
        if (std::isfinite(next)) {
            double t = loopStart + (contentForward ? next : d - next);
            if (t > position + Epsilon && t < result) result = t;
        }
        return result;
    }
    if (position <= Epsilon) return -Infinity;
    // A position exactly on an edge belongs to the loop before it when going back: 2.0 with d = 1
    // gives loop 1, whose start is 1.0.
    auto loop = static_cast<long long>(std::ceil((position - Epsilon) / d)) - 1;
    if (loop < 0) loop = 0;
    double loopStart = static_cast<double>(loop) * d;
    double result = loopStart;
    double local = std::clamp(position - loopStart, 0.0, d);
    bool contentForward = ContentTime(loop, 0, d) == 0;
    double c = contentForward ? local : d - local;
    double next = NextContentBoundary(c, !contentForward);
    if (std::isfinite(next)) {
        double t = loopStart + (contentForward ? next : d - next);
        if (t < position - Epsilon && t > result) result = t;
    }
    return result;
}

void TweenBase::ResetState() {
    position_ = 0;
    loop_ = 0;
    completedLoops_ = 0;
    rendered_ = false;
    startFired_ = false;
    complete_ = false;
}

void TweenBase::RunTo(double end, bool honourPause) {
    busy_ = true;
    TweenStep step{true, false, this, generation_};
    // The start is rendered even when no time passes, which also lets a zero-length tween fire and
    // complete.
    if (!rendered_) {
        step.final = end <= position_;
        GoTo(position_, step);
    }
    while (!step.Aborted() && (!honourPause || playing_) && !complete_ && position_ < end) {
        double next = NextBoundary(position_, true);
        // Snapping to `end` when the boundary is no further on, or nearly at the end, makes each
        // pass advance and avoids a tiny last step.
        if (!(next > position_) || next > end - Epsilon) next = end;
        step.final = next >= end;
        GoTo(next, step);
    }
    busy_ = false;
}

void TweenBase::Tick(float seconds) {
    // Members are driven by their sequence, so ticking them here would advance them twice.
    if (killed_ || parent_) return;
    if (target_ && !targetHandle_.IsAlive()) {
        KillQuietly();
        return;
    }
    if (complete_) {
        // Sent to its end by Goto: an auto-killed tween goes now (it was not completed).
        if (autoKill_) Kill();
        return;
    }
    if (!playing_) return;
    double dt = seconds > 0 ? seconds : 0;
    if (delayLeft_ > 0) {
        if (dt < delayLeft_) {
            delayLeft_ -= static_cast<float>(dt);
            return;
        }
        // A 0.1 s frame with 0.04 s of delay left plays 0.06 s.
        dt -= delayLeft_;  // the rest of the frame goes to the tween itself
        delayLeft_ = 0;
    }
    RunTo(std::min(position_ + dt, TotalDuration()), true);
    RunDeferred();
    // Tested after the deferred call, because a Restart from the completion callback clears
    // complete_ and keeps the tween alive.
    if (complete_ && autoKill_ && !killed_) Kill();
}

void TweenBase::Play() {
    if (RefuseNested("Play")) return;
    playing_ = true;
}

void TweenBase::Pause() {
    if (RefuseNested("Pause")) return;
    playing_ = false;
}

void TweenBase::Restart() { JumpToStart("Restart", Deferred::Restart, true); }

void TweenBase::Rewind() { JumpToStart("Rewind", Deferred::Rewind, false); }

void TweenBase::JumpToStart(std::string_view what, Deferred deferred, bool play) {
    if (RefuseNested(what) || killed_) return;
    if (busy_) {
        deferred_ = deferred;
        // Outdates the running step, so the rest of it does not overwrite the jump that follows.
        ++generation_;
        return;
    }
    // The content is put back before ResetState, which clears the rendered_ and loop_ values this
    // jump needs.
    if (rendered_) GoTo(0, TweenStep{false, true, this, generation_});
    ResetState();
    delayLeft_ = delay_;
    ++generation_;
    playing_ = play;
}

void TweenBase::Goto(float seconds, bool andPlay) {
    if (RefuseNested("Goto") || killed_) return;
    if (busy_) {
        deferred_ = Deferred::Goto;
        deferredTime_ = seconds;
        deferredPlay_ = andPlay;
        ++generation_;
        return;
    }
    // Fires no callbacks and clamps past the end; landing there sets complete_, and the next Tick
    // deals with auto-kill.
    GoTo(std::max(0.0, static_cast<double>(seconds)), TweenStep{false, true, this, generation_});
    delayLeft_ = 0;
    ++generation_;
    if (andPlay) playing_ = true;
}

void TweenBase::Complete() {
    if (RefuseNested("Complete") || killed_) return;
    if (busy_) {
        // The running step finishes first (it may reach the end by itself).
        if (deferred_ == Deferred::None) deferred_ = Deferred::Complete;
        return;
    }
    double total = TotalDuration();
    double end = total;
    if (total == Infinity) {
        // An endless tween ends with the loop it is in.
        double d = LoopDuration();
        auto loop = static_cast<long long>(std::ceil((position_ - Epsilon) / d));
        // With d = 2 at 4.5, loop 3 is the current one and the end is 6; at 0 the first loop is
        // still played.
        end = static_cast<double>(std::max(1LL, loop)) * d;
    }
    delayLeft_ = 0;
    std::uint32_t generation = generation_;
    // Pause is ignored, so a paused tween also completes, with its callbacks fired on the way.
    RunTo(end, false);
    // GoTo never completes an endless tween, so it is done here unless a callback killed or
    // restarted it.
    if (!killed_ && !complete_ && generation == generation_ && total == Infinity) {
        complete_ = true;
        Fire(onComplete_);
    }
    RunDeferred();
    if (complete_ && autoKill_ && !killed_) Kill();
}

void TweenBase::Kill() {
    if (RefuseNested("Kill") || killed_) return;
    // Set before firing, so a Kill from the callback returns at once.
    killed_ = true;
    Fire(onKill_);
}

void TweenBase::RunDeferred() {
    // The request is cleared before it runs, so a call that defers another one is not lost or
    // repeated.
    switch (std::exchange(deferred_, Deferred::None)) {
        case Deferred::None: break;
        case Deferred::Complete: Complete(); break;
        case Deferred::Restart: Restart(); break;
        case Deferred::Rewind: Rewind(); break;
        case Deferred::Goto: Goto(deferredTime_, deferredPlay_); break;
    }
}

}  // namespace engine
