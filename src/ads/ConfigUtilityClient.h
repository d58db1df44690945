#pragma once
// The ad client the game's ad placements talk to: the three formats (banner,
// interstitial, rewarded video) with their loads, shows and events. A device build
// wraps the ad SDK behind it; the desktop form is DesktopAdClient.
//
// Events carry nothing: the owner sets the functions it wants called and the client
// calls them, possibly from inside its own work, so owners hand them on to the next
// frame before acting.

#include <functional>

namespace tripeaks {

class ConfigUtilityClient {
public:
    enum class BannerPosition { Bottom };
    struct Events {
        std::function<void()> OnSuccess, OnFailure, OnShow, OnClick, OnDismiss, OnFinishWithReward;
    };

    virtual ~ConfigUtilityClient() = default;

    // Starts the client; `ready` runs once it can load ads.
    virtual void initialize(std::function<void()> ready) = 0;
    virtual void CleanUp() = 0;

    virtual void ShowBanner(int placeid, BannerPosition position) = 0;
    virtual void SetBannerVisibility(bool show) = 0;
    virtual bool IsBannerLoaded() const = 0;
    virtual void ForceUpdateBannerPosition(BannerPosition position) = 0;
    // 1 portrait, 2 landscape.
    virtual void UpdateOrientation(int orientation) = 0;
    // The banner's suggested height in screen pixels.
    virtual float SuggestBannerAdHeight() const = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded(int placeid) const = 0;
    // True when the interstitial is now on screen.
    virtual bool ShowInterstitial(int placeid) = 0;
    virtual void ShowInterstitialCo(int placeid, std::function<void(bool)> shown) = 0;

    virtual void LoadRewardVideo() = 0;
    virtual bool IsRewardLoaded() const = 0;
    virtual bool ShowRewardAd() = 0;
    virtual void ShowRewardAdCo(std::function<void(bool)> shown) = 0;

    Events banner, interstitial, reward;
};

}  // namespace tripeaks
