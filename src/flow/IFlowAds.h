#pragma once
// The ad placements as the game flow meets them: the interstitial before a new game,
// during which the deal waits. The scene links it to the ad placements.

namespace tripeaks {

class IFlowAds {
public:
    virtual ~IFlowAds() = default;
    // Gives the new-game interstitial its chance to show.
    virtual void ShowItNewGame() = 0;
    // True while the new-game interstitial is on screen.
    virtual bool isShowItAD() const = 0;
};

}  // namespace tripeaks
