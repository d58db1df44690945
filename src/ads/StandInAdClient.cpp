/*
 * Plays a pretend rewarded video as a timed cover over its parent. ShowRewardVideo keeps the
 * callbacks and starts the countdown, Update runs it down, and End, reached by timeout or by
 * SkipVideo, hides the cover and hands the callbacks to DelayManager. Awake must have run first,
 * since it creates the cover.
 */
#include "ads/StandInAdClient.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewGroup.h"
#include "platform/DelayManager.h"

namespace tripeaks {

StandInAdClient::Mode StandInAdClient::ModeFromOption(const std::string& value) {
    if (value == "simulate") return Mode::Simulate;
    if (!value.empty() && value != "none") engine::Log::Error("Unknown ads mode " + value + ", using none");
    return Mode::None;
}

void StandInAdClient::Awake() {
    engine::Node& node = GetNode();
    node.Rect().anchorMin = {0, 0};
    node.Rect().anchorMax = {1, 1};
    node.SetSize({0, 0});
    screen = node.AddComponent<engine::ViewGroup>();
    screen->Show(false);
    node.AddComponent<engine::Image>()->SetColor({0.05f, 0.06f, 0.08f, 0.96f});
    engine::Node* label = node.AddChild("Label");
    label->SetSize({900, 200});
    auto* text = label->AddComponent<engine::Text>("Rewarded video (test stand-in)", 48);
    text->SetHorizontalAlign(engine::HorizontalAlign::Center);
}

// While a video shows, IsRewardLoaded is false, so a second request is turned away with only its
// dismissal and cannot replace the callbacks already kept.
void StandInAdClient::ShowRewardVideo(std::function<void()> finish, std::function<void()> dismiss) {
    if (!IsRewardLoaded()) {
        engine::Log::Info("Ads stand-in: no rewarded video loaded");
        // The caller waits for the dismissal: it comes on the next frame.
        DelayManager::Instance().DelayCallBack(0, [dismiss] { if (dismiss) dismiss(); }, *this);
        return;
    }
    engine::Log::Info("Ads stand-in: rewarded video shows");
    onFinish = std::move(finish);
    onDismiss = std::move(dismiss);
    showing = true;
    left = VideoSeconds;
    GetNode().SetAsLastSibling();
    screen->Show(true);
}

void StandInAdClient::SkipVideo() {
    if (showing) End(false);
}

void StandInAdClient::End(bool rewarded) {
    showing = false;
    screen->Show(false);
    // Moved into locals so that the delayed call has its own copies: a new video started before it
    // runs cannot overwrite them.
    std::function<void()> finish = std::move(onFinish);
    std::function<void()> dismiss = std::move(onDismiss);
    engine::Log::Info(rewarded ? "Ads stand-in: reward earned" : "Ads stand-in: video skipped");
    // Ad events reach the game on the next frame.
    DelayManager::Instance().DelayCallBack(
        0,
        [rewarded, finish, dismiss] {
            // The reward comes before the dismissal, so a caller that resumes on dismissal already
            // has it. A skipped video gives the dismissal alone.
            if (rewarded && finish) finish();
            if (dismiss) dismiss();
        },
        *this);
}

void StandInAdClient::Update() {
    if (!showing) return;
    // The last step may overshoot, for example 0.010 - 0.016 = -0.006, hence the test for zero or
    // less.
    left -= engine::Engine::Instance().GetTime().DeltaTime();
    if (left <= 0) End(true);
}

}  // namespace tripeaks
