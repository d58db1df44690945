#pragma once
// The fluent settings shared by tween and sequence handles; each returns the handle
// itself so calls chain: `Tween::Move(node, to, 0.3f).SetEase(Ease::OutQuad).SetTag("MOVE")`.
// On a handle whose tween is gone they do nothing.

#include <string>
#include <utility>

#include "engine/tween/TweenRef.h"

namespace engine {

template <class Self>
class TweenSettings : public TweenRef {
public:
    using Callback = TweenBase::Callback;
    using TweenRef::TweenRef;

    Self& SetEase(Ease ease) { return Set([&](TweenBase& t) { t.SetEase(ease); }); }
    // The curve of a stored easing code (an unknown code logs an error).
    Self& SetEase(int code) { return SetEase(EaseFromCode(code)); }
    // `loops` at least 1, or -1 for endless (top-level tweens only).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](TweenBase& t) { t.SetLoops(loops, type); });
    }
    // Waits `seconds` before starting; inside a sequence it moves the start (set it
    // before adding the tween).
    Self& SetDelay(float seconds) { return Set([&](TweenBase& t) { t.SetDelay(seconds); }); }
    // On: the end value (the waypoints of a path) is an offset from where the value
    // stands when the tween starts. Moves, scales, paths and floats.
    Self& SetRelative(bool on = true) { return Set([&](TweenBase& t) { t.SetRelative(on); }); }
    // Off: the tween is kept when it completes so it can be restarted.
    Self& SetAutoKill(bool on) { return Set([&](TweenBase& t) { t.SetAutoKill(on); }); }
    // On: runs on unscaled time, ignoring the engine's time scale.
    Self& SetTimeScaleIndependent(bool on) { return Set([&](TweenBase& t) { t.SetTimeScaleIndependent(on); }); }
    Self& SetTag(std::string tag) { return Set([&](TweenBase& t) { t.SetTag(std::move(tag)); }); }
    Self& SetId(std::string id) { return Set([&](TweenBase& t) { t.SetId(std::move(id)); }); }
    // Links the tween to an object: it ends quietly once the object is destroyed.
    Self& SetTarget(const Object& target) { return Set([&](TweenBase& t) { t.SetTarget(target); }); }
    // Starts paused (Play or Restart starts it).
    Self& Paused() {
        Pause();
        return static_cast<Self&>(*this);
    }

    // When it starts from its beginning (first start, and after Restart).
    Self& OnStart(Callback c) { return Set([&](TweenBase& t) { t.OnStart(std::move(c)); }); }
    // Once per frame in which it moved (and on reaching its end).
    Self& OnUpdate(Callback c) { return Set([&](TweenBase& t) { t.OnUpdate(std::move(c)); }); }
    // At the end of each loop.
    Self& OnStepComplete(Callback c) { return Set([&](TweenBase& t) { t.OnStepComplete(std::move(c)); }); }
    // When it reaches its end (by time or by Complete); never on Kill.
    Self& OnComplete(Callback c) { return Set([&](TweenBase& t) { t.OnComplete(std::move(c)); }); }
    // When it is killed, also when removed after completing; not when its target is gone.
    Self& OnKill(Callback c) { return Set([&](TweenBase& t) { t.OnKill(std::move(c)); }); }

private:
    template <class F>
    Self& Set(F&& f) {
        if (TweenBase* t = Get()) f(*t);
        return static_cast<Self&>(*this);
    }
};

}  // namespace engine
