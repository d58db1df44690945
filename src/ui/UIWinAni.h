#pragma once
// The win-screen entrance: a "You win" banner that drops in with a small bounce, a ray
// of light turning behind it and a sparkle of coins, held briefly and faded out. Tells
// its listener when it has ended.

#include <functional>

#include "engine/scene/Component.h"

namespace tripeaks {

class UIWinAni : public engine::Component {
public:
    // Seconds from the start to the end event.
    static constexpr float Duration = 1.6f;

    // Runs `call` each time the animation ends.
    void OnEnd(std::function<void()> call) { onEnd = std::move(call); }
    // Activates the object and plays from the start.
    void Play();
    bool Playing() const { return playing; }

    void Update() override;

private:
    std::function<void()> onEnd;
    float t = 0;
    bool playing = false;
};

}  // namespace tripeaks
