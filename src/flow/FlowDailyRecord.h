#pragma once
// The flow's view of the daily-challenge record answered by the daily model: loading
// at start-up, saving at pause and quit, crowning a won daily game's day, the count of
// won days. The model must outlive this.

#include "daily/DailyData.h"
#include "flow/IFlowDaily.h"

namespace tripeaks {

class FlowDailyRecord final : public IFlowDaily {
public:
    explicit FlowDailyRecord(DailyData& daily) : daily(daily) {}
    void Init() override { daily.Init(); }
    void Save() override { daily.Save(); }
    void GameWin() override { daily.GameWin(); }
    int Count() const override { return daily.Count(); }

private:
    DailyData& daily;
};

}  // namespace tripeaks
