/*
 * Starts the same rotation on all targets at time 0, with the stored mode number translated to the
 * engine's own.
 */
#include "celebration/RoateAnimation.h"

#include "celebration/WinAniKit.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tripeaks {

RoateAnimation& RoateAnimation::Setting(engine::Vec3 angles, float t, int e, int mode) {
    eulerAngles = angles;
    time = t;
    ease = e;
    rotateMode = mode;
    return *this;
}

engine::SequenceHandle RoateAnimation::SetUp(const WinTargets& targets) {
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    // Any number other than kLocalAxisAdd falls back to Fast, where the angles are an end position
    // and not an amount to add.
    const engine::RotateMode mode = rotateMode == kLocalAxisAdd ? engine::RotateMode::LocalAxisAdd
                                                                : engine::RotateMode::Fast;
    for (engine::Node* node : targets)
        sequence.Insert(0, engine::Tween::Rotate(*node, eulerAngles, time, mode).SetEase(ease));
    return sequence;
}

}  // namespace tripeaks
