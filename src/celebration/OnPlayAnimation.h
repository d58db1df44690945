#pragma once
// An empty stretch of `time` seconds that calls `onPlaying` with the targets every
// frame: hand-written per-frame motion for a fixed time.

#include <functional>

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class OnPlayAnimation final : public BaseWinAnimation {
public:
    using OnPlaying = std::function<void(const WinTargets&)>;
    // Stores the time in seconds and the per-frame call.
    OnPlayAnimation& Setting(float time, OnPlaying onPlaying);
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    float time = 0;
    OnPlaying onPlaying;
};

}  // namespace tripeaks
