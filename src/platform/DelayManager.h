#pragma once
// The one service through which the game schedules work for later: a call after a
// delay, a call repeated every so many seconds, or a function polled every frame until
// it reports done. It lives on its own node of the scene and steps every record once
// per frame in the delayed-calls phase (after routines, before tweens).
//
// Timing callers rely on: a delay of 0 fires on the frame after scheduling, never in
// the same frame; loop 0 repeats until stopped; each interval is measured from the
// frame after the previous firing (the firing frame adds no time).

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/DelayFun.h"

namespace tripeaks {

class DelayManager : public engine::Component {
public:
    using CallBack = DelayFun::CallBack;
    // (elapsed seconds since scheduling, final) -> done
    using UpdateFunc = std::function<bool(float, bool)>;

    // The service of this run, created on the scene's root on first use.
    static DelayManager& Instance();
    static bool HasInstance() { return instance != nullptr; }

    template <class... Deps>
        requires(std::derived_from<Deps, engine::Object> && ...)
    DelayFun* DelayCallBack(float delay, CallBack callBack, int loop, bool ignorePause, const Deps&... deps) {
        return _DelayCallBack(delay, std::move(callBack), loop, ignorePause, {deps.Handle()...});
    }
    template <class... Deps>
        requires(std::derived_from<Deps, engine::Object> && ...)
    DelayFun* DelayCallBack(float delay, CallBack callBack, const Deps&... deps) {
        return _DelayCallBack(delay, std::move(callBack), 1, false, {deps.Handle()...});
    }
    template <class... Deps>
        requires(std::derived_from<Deps, engine::Object> && ...)
    DelayFun* DelayCallBack(float delay, CallBack callBack, bool ignorePause, const Deps&... deps) {
        return _DelayCallBack(delay, std::move(callBack), 1, ignorePause, {deps.Handle()...});
    }
    template <class... Deps>
        requires(std::derived_from<Deps, engine::Object> && ...)
    DelayFun* DelayCallBack(float delay, CallBack callBack, int loop, const Deps&... deps) {
        return _DelayCallBack(delay, std::move(callBack), loop, false, {deps.Handle()...});
    }

    // Calls func(elapsed, false) every frame; after its first true result calls
    // func(elapsed, true) once and drops it.
    DelayFun* UpdateCallBack(UpdateFunc func);

    void PasueAll();
    void UnPasueAll();
    void StopAll();
    // Kept for callers that ask the service to outlive scene changes; the game has one
    // scene, so the service already lives as long as the run.
    void DontDestroy() { dontDestroy_ = true; }
    void DestroySelf();

    // Steps every record once; the walk re-reads the list's length at each index so a
    // record scheduled by a callback is stepped in the same walk.
    void Step(float deltaTime);

    const std::vector<std::unique_ptr<DelayFun>>& RunList() const { return runList; }

    void Awake() override;
    void OnDestroy() override;

private:
    DelayFun* _DelayCallBack(float delay, CallBack callBack, int loop, bool ignorePause,
                             std::vector<engine::ObjectHandle> dependence);

    static DelayManager* instance;
    std::vector<std::unique_ptr<DelayFun>> runList;
    int hookId_ = 0;
    bool dontDestroy_ = false;
};

}  // namespace tripeaks
