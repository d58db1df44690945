#pragma once
// The desktop's ad client. No ad network is reachable or wanted on the desktop: by
// default nothing ever loads, so a player sees nothing ad-like. With "--ads simulate"
// every format loads and shows a clearly marked placeholder so that each placement can
// be played and tested: a banner strip at the bottom, a full-screen interstitial that
// closes after a few seconds or on a tap, and a rewarded video that pays after 2 s
// (SkipVideo closes it without the reward).

#include <string>

#include "ads/ConfigUtilityClient.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
class Text;
class ViewGroup;
}  // namespace engine

namespace tripeaks {

class DesktopAdClient : public engine::Component, public ConfigUtilityClient {
public:
    enum class Mode { None, Simulate };
    static constexpr float VideoSeconds = 2.0f;
    static constexpr float InterstitialSeconds = 3.0f;
    static constexpr float LoadSeconds = 0.5f;

    explicit DesktopAdClient(Mode mode) : mode_(mode) {}
    // The mode named on the command line: "none" or "simulate"; nothing else.
    static bool ParseMode(const std::string& value, Mode& mode);

    void initialize(std::function<void()> ready) override;
    void CleanUp() override;
    void ShowBanner(int placeid, BannerPosition position) override;
    void SetBannerVisibility(bool show) override;
    bool IsBannerLoaded() const override { return bannerLoaded_; }
    void ForceUpdateBannerPosition(BannerPosition) override {}
    void UpdateOrientation(int orientation) override;
    float SuggestBannerAdHeight() const override;
    void LoadInterstitial() override;
    bool IsInterstitialLoaded(int) const override { return interstitialLoaded_; }
    bool ShowInterstitial(int placeid) override;
    void ShowInterstitialCo(int placeid, std::function<void(bool)> shown) override;
    void LoadRewardVideo() override;
    bool IsRewardLoaded() const override { return rewardLoaded_ && !videoShowing_; }
    bool ShowRewardAd() override;
    void ShowRewardAdCo(std::function<void(bool)> shown) override;

    Mode GetMode() const { return mode_; }
    bool BannerShowing() const;
    bool InterstitialShowing() const { return interstitialShowing_; }
    bool VideoShowing() const { return videoShowing_; }
    // Closes a showing video at once without its reward (as a player skipping it).
    void SkipVideo();
    // Closes a showing interstitial (as the player's tap on it does).
    void CloseInterstitial();

    void Awake() override;
    void Update() override;

private:
    engine::Node* MakeScreen(const char* name, const char* caption, engine::ViewGroup*& group);
    void EndVideo(bool rewarded);
    static void Fire(const std::function<void()>& event) {
        if (event) event();
    }

    Mode mode_;
    bool initialized_ = false;
    bool bannerRequested_ = false, bannerLoaded_ = false, bannerVisible_ = false;
    bool interstitialLoaded_ = false, interstitialShowing_ = false;
    bool rewardLoaded_ = false, videoShowing_ = false;
    float bannerLoadIn_ = -1, interstitialLoadIn_ = -1, rewardLoadIn_ = -1;
    float interstitialLeft_ = 0, videoLeft_ = 0;
    std::function<void()> ready_;
    engine::ViewGroup* bannerGroup_ = nullptr;
    engine::ViewGroup* interstitialGroup_ = nullptr;
    engine::ViewGroup* videoGroup_ = nullptr;
    engine::Node* bannerNode_ = nullptr;
};

}  // namespace tripeaks
