/*
 * Stands in for an ad network with placeholder panels driven by timers. A load call arms a
 * countdown, which Update runs down before it sets the loaded flag and fires the success event.
 * Showing an interstitial or a video uses up that flag and starts a display timer; closing hides
 * the panel, fires the closing events and arms the next load. Awake must have built the panels
 * before one is shown or hidden.
 */
#include "ads/DesktopAdClient.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/ViewGroup.h"

namespace tripeaks {

// Unknown text returns false and leaves `mode` untouched, so the caller's earlier value stands.
bool DesktopAdClient::ParseMode(const std::string& value, Mode& mode) {
    if (value == "none") {
        mode = Mode::None;
        return true;
    }
    if (value == "simulate") {
        mode = Mode::Simulate;
        return true;
    }
    return false;
}

engine::Node* DesktopAdClient::MakeScreen(const char* name, const char* caption, engine::ViewGroup*& group) {
    engine::Node* node = GetNode().AddChild(name);
    node->Rect().anchorMin = {0, 0};
    node->Rect().anchorMax = {1, 1};
    node->SetSize({0, 0});
    group = node->AddComponent<engine::ViewGroup>();
    group->Show(false);
    node->AddComponent<engine::Image>()->SetColor({0.05f, 0.06f, 0.08f, 0.96f});
    engine::Node* label = node->AddChild("Label");
    label->Rect().anchorMin = {0, 0};
    label->Rect().anchorMax = {1, 1};
    // Between stretched anchors the size is relative to the parent, so the label is 60 units
    // narrower than the panel and just as high.
    label->SetSize({-60, 0});
    auto* text = label->AddComponent<engine::Text>(caption, 44);
    text->SetHorizontalAlign(engine::HorizontalAlign::Center);
    text->SetRaycastTarget(false);
    return node;
}

void DesktopAdClient::Awake() {
    engine::Node& node = GetNode();
    node.Rect().anchorMin = {0, 0};
    node.Rect().anchorMax = {1, 1};
    node.SetSize({0, 0});
    // The placeholders say what they stand for, so nobody takes them for real ads.
    bannerNode_ = MakeScreen("Banner", "Banner ad placeholder (simulated)", bannerGroup_);
    // Collapses the stretched panel to a full-width strip on the bottom edge that grows upward
    // from its pivot. Update gives it its height once the banner has loaded.
    bannerNode_->Rect().anchorMax = {1, 0};
    bannerNode_->Rect().pivot = {0.5f, 0};
    engine::Node* interstitial =
        MakeScreen("Interstitial", "Interstitial ad placeholder (simulated)\nTap to close", interstitialGroup_);
    interstitial->AddComponent<engine::Button>()->OnClick().AddListener([this] { CloseInterstitial(); });
    MakeScreen("Video", "Rewarded video placeholder (simulated)", videoGroup_);
}

void DesktopAdClient::initialize(std::function<void()> ready) {
    if (mode_ == Mode::None) engine::Log::Info("Ads: no ad network on the desktop, nothing will load");
    // Only stored here: Update calls it, so `ready` does not run inside this call, in either mode.
    ready_ = std::move(ready);
}

void DesktopAdClient::CleanUp() {
    ready_ = nullptr;
    // Drops the owner's functions only; loaded flags, countdowns and panels on screen stay as they
    // are.
    banner = interstitial = reward = {};
}

void DesktopAdClient::ShowBanner(int, BannerPosition) {
    bannerRequested_ = true;
    // A loaded banner is not loaded again, while a repeated request during the countdown starts it
    // over. Visibility is a separate switch that this call leaves alone.
    if (mode_ == Mode::Simulate && !bannerLoaded_) bannerLoadIn_ = LoadSeconds;
}

void DesktopAdClient::SetBannerVisibility(bool show) {
    // The wish is kept even before the banner has loaded; Update passes it in again when the load
    // completes.
    bannerVisible_ = show;
    bannerGroup_->Show(show && bannerLoaded_);
    // The banner strip takes the touches it covers, as a real banner does.
    if (show && bannerLoaded_) GetNode().SetAsLastSibling();
}

bool DesktopAdClient::BannerShowing() const { return bannerVisible_ && bannerLoaded_; }

void DesktopAdClient::UpdateOrientation(int) {
    // One simulated banner serves both orientations; a real SDK reloads here.
}

float DesktopAdClient::SuggestBannerAdHeight() const {
    if (mode_ != Mode::Simulate || !engine::Screen::Instance()) return 0;
    // The standard phone banner: 50 points of a 360-point-wide screen.
    const engine::Vec2 size = engine::Screen::Instance()->Size();
    // The shorter side counts as the width in both orientations: 1080 x 1920 gives 50 * 1080 / 360
    // = 150 pixels.
    return std::round(50.0f * std::min(size.x, size.y) / 360.0f);
}

void DesktopAdClient::LoadInterstitial() {
    if (mode_ == Mode::Simulate && !interstitialLoaded_) interstitialLoadIn_ = LoadSeconds;
}

bool DesktopAdClient::ShowInterstitial(int) {
    // Refuses while another full-screen placeholder is up, so the two panels and their timers do
    // not overlap.
    if (!interstitialLoaded_ || interstitialShowing_ || videoShowing_) return false;
    engine::Log::Info("Ads: placeholder interstitial shows");
    interstitialLoaded_ = false;
    interstitialShowing_ = true;
    interstitialLeft_ = InterstitialSeconds;
    GetNode().SetAsLastSibling();
    interstitialGroup_->Show(true);
    Fire(interstitial.OnShow);
    return true;
}

void DesktopAdClient::ShowInterstitialCo(int placeid, std::function<void(bool)> shown) {
    const bool result = ShowInterstitial(placeid);
    if (shown) shown(result);
}

void DesktopAdClient::CloseInterstitial() {
    // Both the tap and the timer end here; the check keeps a late second call from firing
    // OnDismiss again.
    if (!interstitialShowing_) return;
    interstitialShowing_ = false;
    interstitialGroup_->Show(false);
    Fire(interstitial.OnDismiss);
    LoadInterstitial();
}

void DesktopAdClient::LoadRewardVideo() {
    if (mode_ == Mode::Simulate && !rewardLoaded_) rewardLoadIn_ = LoadSeconds;
}

bool DesktopAdClient::ShowRewardAd() {
    if (!IsRewardLoaded() || interstitialShowing_) return false;
    engine::Log::Info("Ads: placeholder rewarded video shows");
    rewardLoaded_ = false;
    videoShowing_ = true;
    videoLeft_ = VideoSeconds;
    GetNode().SetAsLastSibling();
    videoGroup_->Show(true);
    Fire(reward.OnShow);
    return true;
}

void DesktopAdClient::ShowRewardAdCo(std::function<void(bool)> shown) {
    const bool result = ShowRewardAd();
    if (shown) shown(result);
}

void DesktopAdClient::SkipVideo() {
    if (videoShowing_) EndVideo(false);
}

void DesktopAdClient::EndVideo(bool rewarded) {
    videoShowing_ = false;
    videoGroup_->Show(false);
    engine::Log::Info(rewarded ? "Ads: placeholder video rewarded" : "Ads: placeholder video skipped");
    // The reward is announced before the dismissal, so the owner can know of it when the ad
    // closes. A skipped video fires OnDismiss alone.
    if (rewarded) Fire(reward.OnFinishWithReward);
    Fire(reward.OnDismiss);
    LoadRewardVideo();
}

void DesktopAdClient::Update() {
    // Unscaled time keeps loads and placeholders running when game time is slowed or stopped.
    const float dt = engine::Engine::Instance().GetTime().UnscaledDeltaTime();
    if (ready_ && !initialized_) {
        initialized_ = true;
        // Moved to a local first, so the callback may call initialize or CleanUp without replacing
        // the function that is running.
        std::function<void()> ready = std::move(ready_);
        ready_ = nullptr;
        ready();
    }
    // A negative value means no load is pending. With 0.01 left and dt 0.016 the value drops to
    // -0.006, the load is reported once and -1 makes it idle again.
    auto loads = [dt](float& left) {
        if (left < 0) return false;
        left -= dt;
        if (left > 0) return false;
        left = -1;
        return true;
    };
    if (loads(bannerLoadIn_)) {
        bannerLoaded_ = true;
        Fire(banner.OnSuccess);
        SetBannerVisibility(bannerVisible_);
    }
    if (loads(interstitialLoadIn_)) {
        interstitialLoaded_ = true;
        Fire(interstitial.OnSuccess);
    }
    if (loads(rewardLoadIn_)) {
        rewardLoaded_ = true;
        Fire(reward.OnSuccess);
    }
    if (bannerLoaded_) {
        float scale = 1;
        if (const auto* root = GetNode().GetComponentInParent<engine::UiRoot>()) scale = root->Scale();
        // Turns screen pixels into layout units: 150 pixels at scale 1.5 are 100 units. Done each
        // frame so the strip follows a change of screen size or scale; the lower bound prevents a
        // division by zero.
        bannerNode_->SetSize({0, SuggestBannerAdHeight() / std::max(scale, 0.001f)});
    }
    if (interstitialShowing_) {
        interstitialLeft_ -= dt;
        if (interstitialLeft_ <= 0) CloseInterstitial();
    }
    if (videoShowing_) {
        videoLeft_ -= dt;
        // Running out of time counts as watched to the end, so this path gives the reward and
        // SkipVideo does not.
        if (videoLeft_ <= 0) EndVideo(true);
    }
}

}  // namespace tripeaks
