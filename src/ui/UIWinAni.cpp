/*
 * Poses the banner, rays and view group from one clock, t, which Play sets to zero and Update
 * advances until the end call.
 */
#include "ui/UIWinAni.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/ViewGroup.h"

namespace tripeaks {
namespace {
constexpr float kDrop = 0.35f;  // banner falls in
constexpr float kFade = 0.3f;   // the last part fades out

// Back-out ease with a 10 % overshoot.
float BackOut(float p) {
    const float s = 1.2f;
    const float q = p - 1;
    return q * q * ((s + 1) * q + s) + 1;
}
}  // namespace

void UIWinAni::Play() {
    GetNode().SetActive(true);
    t = 0;
    playing = true;
    // Poses the first frame at once, so a replay does not show the old pose until the next Update.
    Update();
}

void UIWinAni::Update() {
    if (!playing) return;
    t += engine::Engine::Instance().GetTime().DeltaTime();
    engine::Node& node = GetNode();
    engine::Node* banner = node.Find("Banner");
    engine::Node* rays = node.Find("Rays");
    auto* group = node.GetComponent<engine::ViewGroup>();
    const float drop = std::clamp(t / kDrop, 0.0f, 1.0f);
    if (banner) {
        // The scale starts at 0.4, peaks near 1.03 about 0.22 s in and settles at 1.
        const float s = 0.4f + 0.6f * BackOut(drop);
        banner->SetLocalScale({s, s, 1});
    }
    if (rays) {
        rays->SetLocalEulerAngles({0, 0, -90.0f * t});
        const float r = 0.6f + 0.4f * drop;
        rays->SetLocalScale({r, r, 1});
    }
    if (group) {
        const float fadeIn = std::clamp(t / 0.15f, 0.0f, 1.0f);
        // At t = 1.45 this gives 0.15 / 0.3 = 0.5; the smaller of the two fades wins.
        const float fadeOut = std::clamp((Duration - t) / kFade, 0.0f, 1.0f);
        group->SetAlpha(std::min(fadeIn, fadeOut));
        group->SetBlocksTouches(true);
    }
    if (t >= Duration) {
        // Cleared before the call, so a listener may start Play again from inside it.
        playing = false;
        if (onEnd) onEnd();
    }
}

}  // namespace tripeaks
