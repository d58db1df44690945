/*
 * Builds one sequence in which every target's scale tween is inserted at time 0, so all run
 * together and the whole lasts one tween's time, however many targets there are.
 */
#include "celebration/_ScaleAnimation.h"

#include "celebration/WinAniKit.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tripeaks {

_ScaleAnimation& _ScaleAnimation::Setting(engine::Vec3 s, float t, int e) {
    scale = s;
    time = t;
    ease = e;
    return *this;
}

engine::SequenceHandle _ScaleAnimation::SetUp(const WinTargets& targets) {
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    for (engine::Node* node : targets) sequence.Insert(0, engine::Tween::Scale(*node, scale, time).SetEase(ease));
    return sequence;
}

}  // namespace tripeaks
