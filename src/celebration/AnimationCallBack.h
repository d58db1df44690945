#pragma once
// Reports the end of a keyframe animation: each time the component is enabled, a
// routine waits frame by frame while the watched animation's normalised time is below
// 1, then calls every handler in `callBack` once. Handlers may be added at any time.

#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace tripeaks {

class AnimationCallBack : public engine::Component {
public:
    // The watched animation's normalised time (0 at its start, 1 at its end); the
    // routine waits for a first value of 1 or more. Unset: the handlers run on the
    // first frame after enabling.
    using NormalizedTime = std::function<float()>;

    std::vector<std::function<void()>> callBack;
    NormalizedTime ani;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Watch();
    engine::RoutineHandle watching;
};

// The same for the win screen's entrance; the panel manager adds its handler.
class WinAniCallBack final : public AnimationCallBack {};

}  // namespace tripeaks
