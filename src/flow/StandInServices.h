#pragma once
// Stand-ins for the parts not yet in the scene: the win celebration, the ad policy and
// the analytics. Each behaves as the flow expects of the real part (the celebration
// ends at once, no interstitial is ever shown) and writes what it was asked to the
// developer log. The scene replaces each behind its interface when the real part comes.

#include "flow/IFlowAds.h"
#include "flow/IFlowAnalytics.h"
#include "flow/IWinCelebration.h"
#include "rules/IGameAnalytics.h"

namespace tripeaks {

class StandInCelebration final : public IWinCelebration {
public:
    // Logs the celebration asked for and ends it at once (`callback` runs before returning).
    void PlayAnition(std::function<void()> callback, std::function<void()> onPlay, int index) override;
    bool Playing() const override { return false; }
    void Complete() override {}
};

class StandInAds final : public IFlowAds {
public:
    void ShowItNewGame() override;
    bool isShowItAD() const override { return showing; }
    // Tests hold the deal as an interstitial would.
    bool showing = false;
};

// The flow's win reports and the game core's loss report.
class StandInAnalytics final : public IFlowAnalytics, public IGameAnalytics {
public:
    void OnWinEvent() override;
    void ReportWinCount(int wins) override;
    void OnLoseEvent() override;
};

}  // namespace tripeaks
