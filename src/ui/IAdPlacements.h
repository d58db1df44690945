#pragma once
// The ad placements as the panels meet them: rewarded videos, the interstitials around
// the win screen and the banner. The ad layer implements it; the stand-in ad client
// serves until the ad SDK is in.

#include <functional>

namespace tripeaks {

class IAdPlacements {
public:
    virtual ~IAdPlacements() = default;
    // True when a rewarded video is ready to show.
    virtual bool IsRewardLoaded() const = 0;
    // Shows a rewarded video: `finish` when the reward is earned, then `dismiss` when
    // the video closes. `dismiss` always comes, also when nothing could be shown.
    virtual void ShowRewardVideo(std::function<void()> finish, std::function<void()> dismiss) = 0;
    // The interstitial chances after the win-screen animation and after the win panel.
    virtual void ShowItWinAni() = 0;
    virtual void ShowItWinClose() = 0;
    // True while an interstitial is on screen.
    virtual bool isShowItAD() const = 0;
    // The banner follows whether panels cover the table.
    virtual void UpdateBannerNotLogic(bool tableCovered) = 0;
    // The banner's height in screen pixels (0 without a banner).
    virtual float GetBannerHeight() const = 0;
};

}  // namespace tripeaks
