/*
 * Keeps top-level tweens in two lists: pending_ for newly added ones and active_ for those being
 * stepped. A hook on the Tweens phase calls Step, which moves pending tweens over, ticks them with
 * scaled or unscaled time and then erases the dead. Releasing a tween leaves an empty slot and a
 * killed one stays in place until that erase, so code that uses a slot checks it first. The group
 * operations share ForEach and differ only in the match and the action they pass.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

TweenManager* TweenManager::instance_ = nullptr;

TweenManager& TweenManager::Instance() {
    // Relies on AddComponent running Awake before it returns: Awake is what sets instance_, which
    // is dereferenced next.
    if (!instance_) Engine::Instance().GetScene().Root().AddChild("TweenManager")->AddComponent<TweenManager>();
    return *instance_;
}

void TweenManager::Awake() {
    // The first manager to wake wins. A second one still adds a hook, but the check inside the
    // hook keeps it from stepping.
    if (!instance_) instance_ = this;
    Engine& engine = Engine::Instance();
    hookId_ = engine.AddHook(FramePhase::Tweens, [this, &engine] {
        if (instance_ == this) Step(engine.GetTime().DeltaTime(), engine.GetTime().UnscaledDeltaTime());
    });
}

void TweenManager::OnDestroy() {
    if (Engine::HasInstance()) Engine::Instance().RemoveHook(hookId_);
    if (instance_ == this) instance_ = nullptr;
    // Closing: tweens end without callbacks (their owners may be going too).
    for (auto& t : active_)
        if (t) t->KillQuietly();
    for (auto& t : pending_)
        if (t) t->KillQuietly();
    active_.clear();
    pending_.clear();
}

TweenBase* TweenManager::Add(std::unique_ptr<TweenBase> tween) {
    pending_.push_back(std::move(tween));
    // The raw pointer stays good when the tween moves from pending_ to active_, because only the
    // owning unique_ptr changes place.
    return pending_.back().get();
}

std::unique_ptr<TweenBase> TweenManager::Release(TweenBase* tween) {
    if (!tween || tween->HasStarted() || tween->IsNested()) return nullptr;
    // Newest first: a tween is usually added to a sequence right after it is made.
    for (auto* list : {&pending_, &active_}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            // Erasing the slot here would shift the indices under a Step or ForEach that is still
            // walking the list.
            if (it->get() == tween) return std::move(*it);  // the empty slot is dropped later
        }
    }
    return nullptr;
}

void TweenManager::Step(float scaled, float unscaled) {
    for (auto& t : pending_) {
        // A tween killed while pending is not moved, so the clear below destroys it without a
        // single tick.
        if (t && !t->IsKilled()) active_.push_back(std::move(t));
    }
    pending_.clear();
    // Tweens added during the walk go to pending_, so the count is fixed here.
    std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenBase* t = active_[i].get();
        if (t && !t->IsKilled()) t->Tick(t->TimeScaleIndependent() ? unscaled : scaled);
    }
    // Destroying tweens has to wait until here, since a tween killed in its own callback is still
    // inside its Tick during the walk.
    std::erase_if(active_, [](const std::unique_ptr<TweenBase>& t) { return !t || t->IsKilled(); });
}

template <class Match, class Act>
int TweenManager::ForEach(Match match, Act act) {
    // Acting may fire callbacks that add tweens: only those present now are visited,
    // by index, since the lists may grow meanwhile.
    int reached = 0;
    for (auto* list : {&active_, &pending_}) {
        std::size_t count = list->size();
        for (std::size_t i = 0; i < count; ++i) {
            TweenBase* t = (*list)[i].get();
            if (t && !t->IsKilled() && match(*t)) {
                // Counted before acting, so a tween that the action kills is still part of the
                // result.
                ++reached;
                act(*t);
            }
        }
    }
    return reached;
}

int TweenManager::KillTag(std::string_view tag) {
    return ForEach([tag](const TweenBase& t) { return t.Tag() == tag; }, [](TweenBase& t) { t.Kill(); });
}

int TweenManager::CompleteTag(std::string_view tag) {
    return ForEach([tag](const TweenBase& t) { return t.Tag() == tag; }, [](TweenBase& t) { t.Complete(); });
}

int TweenManager::KillId(std::string_view id) {
    return ForEach([id](const TweenBase& t) { return t.Id() == id; }, [](TweenBase& t) { t.Kill(); });
}

int TweenManager::CompleteId(std::string_view id) {
    return ForEach([id](const TweenBase& t) { return t.Id() == id; }, [](TweenBase& t) { t.Complete(); });
}

int TweenManager::KillTarget(const Object& target, bool complete) {
    // The address alone is not enough: a new object may sit where a destroyed target was, so the
    // tween's own target must still be alive.
    return ForEach([&target](const TweenBase& t) { return t.Target() == &target && t.TargetAlive(); },
                   [complete](TweenBase& t) {
                       if (complete) t.Complete();
                       // Completing may already have killed the tween, and the check avoids a
                       // second Kill.
                       if (!t.IsKilled()) t.Kill();
                   });
}

int TweenManager::KillAll(bool complete) {
    return ForEach([](const TweenBase&) { return true; }, [complete](TweenBase& t) {
        if (complete) t.Complete();
        if (!t.IsKilled()) t.Kill();
    });
}

int TweenManager::PauseAll() {
    return ForEach([](const TweenBase& t) { return t.IsPlaying(); }, [](TweenBase& t) { t.Pause(); });
}

int TweenManager::PlayAll() {
    // ForEach has already skipped killed tweens, so this leaves the paused ones that are not
    // complete.
    return ForEach([](const TweenBase& t) { return !t.IsPlaying() && !t.IsComplete(); }, [](TweenBase& t) { t.Play(); });
}

std::size_t TweenManager::Count() const {
    auto live = [](const std::unique_ptr<TweenBase>& t) { return t && !t->IsKilled(); };
    return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), live) +
                                    std::count_if(pending_.begin(), pending_.end(), live));
}

std::size_t TweenManager::PlayingCount() const {
    auto playing = [](const std::unique_ptr<TweenBase>& t) { return t && t->IsPlaying(); };
    return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), playing) +
                                    std::count_if(pending_.begin(), pending_.end(), playing));
}

}  // namespace engine
