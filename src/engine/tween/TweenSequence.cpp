/*
 * Builds a timeline from child tweens and callbacks and renders it at a given content time. Every
 * insertion goes through PlaceEntry, which keeps entries_ sorted by start and marks the cached
 * duration stale. RenderContent walks the entries in the direction of travel and lets Visit fire
 * callbacks or move children, comparing against contentPos_, the time of the last completed
 * render. NextContentBoundary reports where a frame must be cut so that events fire in order. The
 * entry list must not change while a walk is running.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Counts a walk over the member list for as long as it lasts.
class WalkGuard {
public:
    explicit WalkGuard(int& depth) : depth_(depth) { ++depth_; }
    ~WalkGuard() { --depth_; }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

private:
    int& depth_;
};

}  // namespace

// The current end counts earlier delays: a 1 s child with a 0.5 s delay appended at 2 runs from
// 2.5 to 3.5, so the next one is placed at 3.5.
void TweenSequence::Append(std::unique_ptr<TweenBase> child) { Place(LoopDuration(), std::move(child)); }

// lastStart_ is the placement time before the delay, so a joined child does not inherit its
// sibling's delay.
void TweenSequence::Join(std::unique_ptr<TweenBase> child) { Place(lastStart_, std::move(child)); }

void TweenSequence::Insert(double time, std::unique_ptr<TweenBase> child) {
    Place(std::max(0.0, time), std::move(child));
}

void TweenSequence::AppendInterval(double seconds) {
    if (RefuseWhileWalking()) return;
    // Written as a negation so that NaN is refused as well.
    if (!(seconds >= 0)) {
        Log::Error("A sequence interval must not be negative");
        return;
    }
    // Empty time has no entry of its own, so minEnd_ holds it: with members ending at 2, an
    // interval of 0.5 makes the next append start at 2.5.
    minEnd_ = LoopDuration() + seconds;
    dirty_ = true;
    TimingChanged();
}

void TweenSequence::AppendCallback(Callback callback) { InsertCallback(LoopDuration(), std::move(callback)); }

void TweenSequence::InsertCallback(double time, Callback callback) {
    if (!callback || RefuseWhileWalking()) return;
    time = std::max(0.0, time);
    minEnd_ = std::max(minEnd_, time);
    PlaceEntry({time, nullptr, std::make_shared<const Callback>(std::move(callback))});
}

bool TweenSequence::RefuseWhileWalking() const {
    // Inserting into entries_ during a walk would invalidate the iterators that RenderContent is
    // using.
    if (!IsWalking()) return false;
    Log::Error("A sequence cannot be changed from the callbacks of its own members");
    return true;
}

void TweenSequence::Place(double time, std::unique_ptr<TweenBase> child) {
    if (!child) return;
    assert(!IsWalking() && "the handle refuses members while the sequence walks them");
    child->AttachTo(this);
    // An endless child would have an infinite total duration, and the sequence's own duration and
    // every later append would become infinite with it.
    if (child->Loops() < 0) {
        Log::Error("A tween inside a sequence cannot loop endlessly; it plays once");
        child->SetLoops(1, child->GetLoopType());
    }
    lastStart_ = time;
    // A child's own delay moves its start within the sequence.
    double start = time + child->Delay();
    PlaceEntry({start, std::move(child), nullptr});
}

void TweenSequence::PlaceEntry(Entry entry) {
    // upper_bound puts a new entry after those with the same start, so simultaneous entries run
    // forward in the order they were added.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                               [](double t, const Entry& e) { return t < e.start; });
    entries_.insert(at, std::move(entry));
    dirty_ = true;
    TimingChanged();
    EventsChanged();
}

bool TweenSequence::ComputeEvents() const {
    if (TweenBase::ComputeEvents()) return true;
    for (const Entry& e : entries_)
        if (e.callback || e.tween->HasEvents()) return true;
    return false;
}

double TweenSequence::LoopDuration() const {
    if (dirty_) {
        double end = minEnd_;
        for (const Entry& e : entries_) end = std::max(end, e.start + (e.tween ? e.tween->TotalDuration() : 0.0));
        duration_ = end;
        dirty_ = false;
    }
    return duration_;
}

void TweenSequence::SetEase(Ease /*ease*/) {
    Log::Error("A sequence has no easing of its own; set the easing of its members");
}

void TweenSequence::ResetState() {
    TweenBase::ResetState();
    // -1 lies before any content time, so the next render counts as forward and a callback at 0 is
    // crossed again.
    contentPos_ = -1;
    for (Entry& e : entries_)
        if (e.tween) e.tween->ResetState();
}

void TweenSequence::RenderContent(double contentTime, const TweenStep& step) {
    WalkGuard guard(walking_);
    // Forward, a child starting where another ends reads the value that one has just written.
    // Backward, the reverse order gives the earliest child the last word on a shared value.
    bool forward = contentTime >= contentPos_;
    if (forward) {
        for (Entry& e : entries_) {
            Visit(e, contentTime, true, step);
            // After a kill or a jump this step no longer holds, so contentPos_ is not overwritten
            // with its time.
            if (step.Aborted()) return;
        }
    } else {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            Visit(*it, contentTime, false, step);
            if (step.Aborted()) return;
        }
    }
    // Set only after the walk, because Visit measures callback crossings from the previous time.
    contentPos_ = contentTime;
}

void TweenSequence::Visit(Entry& entry, double contentTime, bool forward, const TweenStep& step) {
    if (entry.callback) {
        // Half-open spans, so a callback on a turning point of a yoyo fires once.
        bool crossed = forward ? (entry.start > contentPos_ + Epsilon && entry.start <= contentTime + Epsilon)
                               : (entry.start >= contentTime - Epsilon && entry.start < contentPos_ - Epsilon);
        if (crossed && step.fire) Fire(entry.callback);
        return;
    }
    TweenBase& child = *entry.tween;
    double local = contentTime - entry.start;
    if (local < -Epsilon) {
        // Before its start: a child that has run is sent back to its start values.
        if (child.HasStarted() && child.Position() > 0) child.GoTo(0, step);
        return;
    }
    // Past its end a child is held there: a 1 s child starting at 1 gets local 1 at time 3, and
    // later frames skip it because its position already matches.
    local = std::clamp(local, 0.0, child.TotalDuration());
    // A child starting at local 0 already has position 0, so HasStarted is needed to get its first
    // render through.
    if (!child.HasStarted() || local != child.Position()) child.GoTo(local, step);
}

void TweenSequence::RewindContent(const TweenStep& step) {
    WalkGuard guard(walking_);
    TweenStep silent = step;
    silent.fire = false;
    // Later children are undone first, so the earliest one restores the value from before the
    // sequence.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->tween && it->tween->HasStarted() && it->tween->Position() > 0) it->tween->GoTo(0, silent);
    }
    contentPos_ = -1;
}

double TweenSequence::NextContentBoundary(double c, bool forward) const {
    double best = forward ? Infinity : -Infinity;
    auto consider = [&](double t) {
        if (forward ? (t > c + Epsilon && t < best) : (t < c - Epsilon && t > best)) best = t;
    };
    for (const Entry& e : entries_) {
        // Entries are sorted by start: nothing later can come before the best so far.
        if (forward && e.start > best) break;
        // Members without callbacks need no sub-step: they are rendered in start order
        // whatever the step, which already chains values placed one after another.
        if (e.tween && !e.tween->HasEvents()) continue;
        consider(e.start);
        if (!e.tween) continue;
        double end = e.start + e.tween->TotalDuration();
        consider(end);
        // Boundaries inside a child matter only while c is within its span. They come back in the
        // child's own time: two 1 s loops starting at 2, asked at c = 2.5, give 1, which is 3
        // here.
        if (c > e.start - Epsilon && c < end + Epsilon) {
            double inner = e.tween->NextBoundary(c - e.start, forward);
            if (std::isfinite(inner)) consider(e.start + inner);
        }
    }
    return best;
}

}  // namespace engine
