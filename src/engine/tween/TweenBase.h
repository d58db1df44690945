#pragma once
// One node of the tween time tree: a tweener (drives one value of one target) or a
// sequence (children placed at start times). The manager owns the top-level tweens,
// a sequence owns its children; code outside the library holds `TweenHandle`s.
//
// Timing rules every node follows:
// - A node's own time runs from 0 to TotalDuration() (loops × one loop's duration;
//   infinite loops never end). Its content is rendered at the time inside the current
//   loop, backwards in the odd loops of a yoyo.
// - A top-level tween steps forward by the frame's time in sub-steps that end at every
//   boundary inside the frame (a child's start or end, a loop's end, an inserted
//   callback), so everything passed in one frame fires in time order, and each child
//   gets exactly the time up to its end while the next gets the remainder.
// - Start values are read when a tweener first starts (its first rendered frame), so
//   tweens placed one after another on the same value chain up.
// - Controls called from a tween's own callbacks (Complete, Restart, Rewind, Goto) take
//   effect once its step has unwound; Kill and Pause take effect at once.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenBase;

// The context of one render pass down the tree.
struct TweenStep {
    bool fire = true;    // callbacks fire (frame steps, Complete); false for jumps
    bool final = true;   // the frame's last sub-step: per-frame update callbacks fire
    const TweenBase* root = nullptr;
    std::uint32_t generation = 0;
    // True once the top-level tween was killed or re-aimed by a control call.
    bool Aborted() const;
};

class TweenBase : public Object {
public:
    using Callback = std::function<void()>;
    static constexpr double Infinity = std::numeric_limits<double>::infinity();
    // Boundaries closer than this (seconds) count as one.
    static constexpr double Epsilon = 1e-6;

    ~TweenBase() override;

    // --- settings (the fluent handle forwards to these) ---
    void SetLoops(int loops, LoopType type);
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    void SetDelay(float seconds);
    float Delay() const { return delay_; }
    virtual void SetEase(Ease ease);
    // On: the end value is an offset from the start value (moves, scales, paths, floats).
    void SetRelative(bool on) { relative_ = on; }
    bool Relative() const { return relative_; }
    void SetAutoKill(bool on) { autoKill_ = on; }
    bool AutoKill() const { return autoKill_; }
    void SetTimeScaleIndependent(bool on) { independent_ = on; }
    bool TimeScaleIndependent() const { return independent_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& Tag() const { return tag_; }
    void SetId(std::string id) { id_ = std::move(id); }
    const std::string& Id() const { return id_; }
    // Links the tween to an object: it ends quietly (no callbacks) once that is gone.
    void SetTarget(const Object& target);
    const Object* Target() const { return target_; }
    bool HasTarget() const { return target_ != nullptr; }
    bool TargetAlive() const { return targetHandle_.IsAlive(); }

    void OnStart(Callback callback) {
        onStart_ = Wrap(std::move(callback));
        EventsChanged();
    }
    void OnUpdate(Callback callback) { onUpdate_ = Wrap(std::move(callback)); }
    void OnStepComplete(Callback callback) {
        onStepComplete_ = Wrap(std::move(callback));
        EventsChanged();
    }
    void OnComplete(Callback callback) {
        onComplete_ = Wrap(std::move(callback));
        EventsChanged();
    }
    void OnKill(Callback callback) { onKill_ = Wrap(std::move(callback)); }

    // --- time ---
    // One loop, in seconds (a sequence: the latest end of its children).
    virtual double LoopDuration() const = 0;
    // All loops; Infinity for infinite loops.
    double TotalDuration() const;
    // Seconds played, loops included (the delay not).
    double Position() const { return position_; }
    int CompletedLoops() const { return completedLoops_; }

    // --- state ---
    bool IsNested() const { return parent_ != nullptr; }
    TweenBase* Parent() const { return parent_; }
    bool IsKilled() const { return killed_; }
    bool IsComplete() const { return complete_; }
    bool IsPlaying() const { return playing_ && !complete_ && !killed_; }
    bool HasStarted() const { return rendered_; }

    // --- controls of a top-level tween ---
    void Play();
    void Pause();
    // Back to the start (silently) and playing again; start callbacks fire again.
    void Restart();
    // Back to the start (silently) and paused.
    void Rewind();
    // Jumps to `seconds` (loops included) without firing callbacks; keeps the play state
    // unless `andPlay`.
    void Goto(float seconds, bool andPlay);
    // Jumps to the end firing everything still owed on the way (nested members and
    // inserted callbacks in time order); an infinite tween ends with its current loop.
    void Complete();
    // Ends the tween without completing it; its kill callback fires.
    void Kill();
    // Ends it with no callback at all (its target is gone, or the manager closes).
    void KillQuietly() { killed_ = true; }

    // Advances a playing top-level tween by one frame's time (its delay first).
    void Tick(float seconds);

    // --- used by sequences and the manager ---
    // Renders the node at `position` of its own time (clamped to its span).
    void GoTo(double position, const TweenStep& step);
    // The next own time strictly after (forward) or before `position` at which
    // something may fire; +/-Infinity when none.
    double NextBoundary(double position, bool forward) const;
    // Forgets that it was rendered (after a silent rewind): it starts afresh.
    virtual void ResetState();
    void AttachTo(TweenBase* parent) { parent_ = parent; }
    // Tells the parent chain that a duration changed.
    void TimingChanged();
    // Whether anything fires at this node's boundaries (start, loop and completion
    // callbacks here or below): only such boundaries cut a frame into sub-steps.
    bool HasEvents() const;
    // Tells this node and its parent chain to recount their events.
    void EventsChanged();

protected:
    TweenBase() = default;

    // Reads the start values from the target; called once, when the node first starts.
    virtual void Startup() {}
    // Renders the content at `contentTime` (0..LoopDuration(), already mirrored in the
    // backward loops of a yoyo).
    virtual void RenderContent(double contentTime, const TweenStep& step) = 0;
    // Silently sends the content back before its start (restart loops of sequences).
    virtual void RewindContent(const TweenStep& /*step*/) {}
    // The next content boundary after / before `contentTime`, or +/-Infinity.
    virtual double NextContentBoundary(double /*contentTime*/, bool forward) const {
        return forward ? Infinity : -Infinity;
    }
    virtual void DurationChanged() {}
    // Whether this node's own callbacks or its content's fire at boundaries.
    virtual bool ComputeEvents() const { return onStart_ || onStepComplete_ || onComplete_; }

    static void Fire(const std::shared_ptr<const Callback>& callback) {
        if (callback) {
            std::shared_ptr<const Callback> keep = callback;  // the callback may replace itself
            (*keep)();
        }
    }

    Ease ease_ = DefaultEase;

private:
    friend struct TweenStep;
    struct LoopPoint {
        long long loop;
        double local;  // 0..LoopDuration() in the loop's own direction
    };
    enum class Deferred { None, Complete, Restart, Rewind, Goto };

    static std::shared_ptr<const Callback> Wrap(Callback callback) {
        return callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr;
    }
    // `d` and `total` are LoopDuration() and TotalDuration(), passed in because these
    // run for every member on every frame.
    LoopPoint Locate(double position, bool arrivingForward, double d, double total) const;
    double ContentTime(long long loop, double local, double d) const {
        return loopType_ == LoopType::Yoyo && (loop % 2) == 1 ? d - local : local;
    }
    int LoopsDoneAt(double position, double d, double total) const;
    bool RefuseNested(std::string_view what) const;
    // Restart and Rewind: back to the start values silently, then playing or held.
    void JumpToStart(std::string_view what, Deferred deferred, bool play);
    // Steps forward to `end` in sub-steps (stopping early when paused, if asked).
    void RunTo(double end, bool honourPause);
    void RunDeferred();

    TweenBase* parent_ = nullptr;
    const Object* target_ = nullptr;
    ObjectHandle targetHandle_;
    std::string tag_;
    std::string id_;
    std::shared_ptr<const Callback> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    float delay_ = 0;
    float delayLeft_ = 0;
    double position_ = 0;
    long long loop_ = 0;
    int completedLoops_ = 0;
    std::uint32_t generation_ = 0;
    Deferred deferred_ = Deferred::None;
    float deferredTime_ = 0;
    bool deferredPlay_ = false;

    bool autoKill_ = true;
    bool relative_ = false;
    bool independent_ = false;
    bool playing_ = true;
    bool started_ = false;     // start values read
    bool startFired_ = false;  // start callback fired since the last rewind
    bool rendered_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool busy_ = false;  // inside its own step (top-level tweens)
    mutable bool events_ = false;
    mutable bool eventsDirty_ = true;
};

inline bool TweenStep::Aborted() const {
    return root && (root->killed_ || root->generation_ != generation);
}

}  // namespace engine
