/*
 * Wraps the stored getter and setter in a single tween at the start of a new sequence.
 */
#include "celebration/LambdaAnimation.h"

#include "celebration/WinAniKit.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tripeaks {

LambdaAnimation& LambdaAnimation::Setting(std::function<float()> get, std::function<void(float)> set, float end,
                                          float t) {
    getter = std::move(get);
    setter = std::move(set);
    endValue = end;
    time = t;
    return *this;
}

engine::SequenceHandle LambdaAnimation::SetUp(const WinTargets&) {
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    // Calling an empty std::function throws, so unless both are set the sequence is returned with
    // no tween.
    if (getter && setter) sequence.Insert(0, engine::Tween::Float(getter, setter, endValue, time));
    return sequence;
}

}  // namespace tripeaks
