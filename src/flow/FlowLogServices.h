#pragma once
// Stand-ins for the celebration, the daily record, the ad policy and the analytics
// until those parts are in the scene. Each behaves as the flow expects of the real
// part (the celebration ends at once, no interstitial is ever shown, the daily record
// counts the days stored) and writes what it was asked to the developer log.

#include "flow/IFlowAds.h"
#include "flow/IFlowAnalytics.h"
#include "flow/IFlowDaily.h"
#include "flow/IWinCelebration.h"

namespace tripeaks {

class DataManager;

class FlowLogCelebration final : public IWinCelebration {
public:
    void PlayAnition(std::function<void()> callback, std::function<void()> onPlay, int index) override;
    bool Playing() const override { return false; }
    void Complete() override {}
};

class FlowLogDaily final : public IFlowDaily {
public:
    explicit FlowLogDaily(const DataManager& data) : data(data) {}
    void Init() override;
    void Save() override;
    void GameWin() override;
    // The lines of the stored record, one per won day.
    int Count() const override;

private:
    const DataManager& data;
};

class FlowLogAds final : public IFlowAds {
public:
    void ShowItNewGame() override;
    bool isShowItAD() const override { return showing; }
    // Tests hold the deal as an interstitial would.
    bool showing = false;
};

class FlowLogAnalytics final : public IFlowAnalytics {
public:
    void OnWinEvent() override;
    void ReportWinCount(int wins) override;
};

}  // namespace tripeaks
