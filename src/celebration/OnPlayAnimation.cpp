/*
 * Uses an interval tween purely as a frame clock for a stored callback.
 */
#include "celebration/OnPlayAnimation.h"

#include "celebration/WinAniKit.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tripeaks {

OnPlayAnimation& OnPlayAnimation::Setting(float t, OnPlaying call) {
    time = t;
    onPlaying = std::move(call);
    return *this;
}

engine::SequenceHandle OnPlayAnimation::SetUp(const WinTargets& targets) {
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    // The lambda holds copies of the callback and the target list, so it does not depend on this
    // object or the argument later.
    OnPlaying call = onPlaying;
    sequence.Insert(0, engine::Tween::Interval(time, [call, targets] {
        if (call) call(targets);
    }));
    return sequence;
}

}  // namespace tripeaks
