/*
 * Builds one sequence holding a separate fade for each image under the targets, timed by the
 * target's place in the list.
 */
#include "celebration/FadeAnimation.h"

#include "engine/ui/Image.h"
#include "celebration/WinAniKit.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tripeaks {

FadeAnimation& FadeAnimation::Setting(float v, float t, int e, float d) {
    value = v;
    time = t;
    ease = e;
    delay = d;
    return *this;
}

engine::SequenceHandle FadeAnimation::SetUp(const WinTargets& targets) {
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    std::vector<engine::Image*> images;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Emptied for each target, so images of an earlier one do not carry over.
        images.clear();
        targets[i]->GetComponentsInChildren(images, true);
        // With `delay` 0.1 the images of targets[3] all start at 0.3 s.
        for (engine::Image* image : images)
            sequence.Insert(delay * static_cast<float>(i), engine::Tween::Fade(*image, value, time).SetEase(ease));
    }
    return sequence;
}

}  // namespace tripeaks
