#include "celebration/AnimationCallBack.h"

#include "engine/runtime/Engine.h"

namespace tripeaks {

void AnimationCallBack::OnEnable() {
    if (!engine::Engine::HasInstance()) return;
    watching.Stop();
    watching = engine::Engine::Instance().StartRoutine(Watch(), *this);
}

void AnimationCallBack::OnDisable() { watching.Stop(); }

engine::Routine AnimationCallBack::Watch() {
    co_await engine::NextFrame{};
    while (ani && ani() < 1.0f) co_await engine::NextFrame{};
    // A handler may add handlers; those wait for the next time.
    const std::vector<std::function<void()>> handlers = callBack;
    for (const auto& handler : handlers)
        if (handler) handler();
}

}  // namespace tripeaks
