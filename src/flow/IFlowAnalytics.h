#pragma once
// The report the game flow makes: a win, to analytics. (The win-count milestones go out
// from the one place the count is stored, the player data.)

namespace tripeaks {

class IFlowAnalytics {
public:
    virtual ~IFlowAnalytics() = default;
    virtual void OnWinEvent() = 0;
};

}  // namespace tripeaks
