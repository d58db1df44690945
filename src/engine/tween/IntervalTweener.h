#pragma once
// An empty stretch of time: drives nothing, so its update callback can run
// hand-written per-frame work for a fixed time inside a sequence.

#include "engine/tween/Tweener.h"

namespace engine {

class IntervalTweener final : public Tweener {
public:
    explicit IntervalTweener(float duration) : Tweener(duration) { SetEase(Ease::Linear); }

private:
    void Apply(float /*progress*/) override {}
};

}  // namespace engine
