/*
 * Forwards each query and control to the tween behind a weak reference, after Get has filtered out
 * one that is gone or killed. Without a live tween, controls do nothing and queries answer false
 * or zero.
 */
#include "engine/tween/TweenRef.h"

#include <limits>

namespace engine {

TweenBase* TweenRef::Get() const {
    TweenBase* t = tween_.Get();
    // A killed tween can still exist until its owner erases it, so the flag is tested too and the
    // handle turns inert at once.
    return t && !t->IsKilled() ? t : nullptr;
}

bool TweenRef::IsPlaying() const {
    TweenBase* t = Get();
    return t && t->IsPlaying();
}

bool TweenRef::IsComplete() const {
    TweenBase* t = Get();
    return t && t->IsComplete();
}

float TweenRef::Elapsed() const {
    TweenBase* t = Get();
    return t ? static_cast<float>(t->Position()) : 0.0f;
}

float TweenRef::Duration(bool includeLoops) const {
    TweenBase* t = Get();
    if (!t) return 0.0f;
    double d = includeLoops ? t->TotalDuration() : t->LoopDuration();
    // Endless loops stay infinite in the float result.
    return d == TweenBase::Infinity ? std::numeric_limits<float>::infinity() : static_cast<float>(d);
}

int TweenRef::CompletedLoops() const {
    TweenBase* t = Get();
    return t ? t->CompletedLoops() : 0;
}

void TweenRef::Play() const {
    if (TweenBase* t = Get()) t->Play();
}
void TweenRef::Pause() const {
    if (TweenBase* t = Get()) t->Pause();
}
void TweenRef::Restart() const {
    if (TweenBase* t = Get()) t->Restart();
}
void TweenRef::Rewind() const {
    if (TweenBase* t = Get()) t->Rewind();
}
void TweenRef::Goto(float seconds, bool andPlay) const {
    if (TweenBase* t = Get()) t->Goto(seconds, andPlay);
}
void TweenRef::Complete() const {
    if (TweenBase* t = Get()) t->Complete();
}
void TweenRef::Kill() const {
    if (TweenBase* t = Get()) t->Kill();
}

}  // namespace engine
