/*
 * Builds one sequence in which the targets swing to the stored scale and back together, each leg
 * lasting the whole time divided by the doubled count.
 */
#include "celebration/ScaleAnimation.h"

#include "celebration/WinAniKit.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tripeaks {

ScaleAnimation& ScaleAnimation::Setting(float s, float t, int l, int e) {
    scale = s;
    time = t;
    loop = l * 2;
    ease = e;
    return *this;
}

engine::SequenceHandle ScaleAnimation::SetUp(const WinTargets& targets) {
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    // Leaving here keeps zero out of the division below; 5 pulses in 3.6 s become 10 legs of 0.36
    // s.
    if (loop <= 0) return sequence;
    for (engine::Node* node : targets)
        sequence.Insert(0, engine::Tween::Scale(*node, scale, time / static_cast<float>(loop))
                               .SetLoops(loop, engine::LoopType::Yoyo)
                               .SetEase(ease));
    return sequence;
}

}  // namespace tripeaks
