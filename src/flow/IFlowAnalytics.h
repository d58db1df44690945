#pragma once
// The reports the game flow makes: a win to analytics and the new win count to the
// attribution service. The analytics components implement it; StandInAnalytics stands in.

namespace tripeaks {

class IFlowAnalytics {
public:
    virtual ~IFlowAnalytics() = default;
    virtual void OnWinEvent() = 0;
    // The player's win count after this win.
    virtual void ReportWinCount(int wins) = 0;
};

}  // namespace tripeaks
