#pragma once
// The daily-challenge record as the game flow uses it: loading at start-up, saving at
// pause and quit, crowning the day of a won daily game, and the number of won days.
// The daily record (FlowDailyRecord) implements it.

namespace tripeaks {

class IFlowDaily {
public:
    virtual ~IFlowDaily() = default;
    virtual void Init() = 0;
    virtual void Save() = 0;
    // A game was won: a daily game crowns its day.
    virtual void GameWin() = 0;
    // Number of won days.
    virtual int Count() const = 0;
};

}  // namespace tripeaks
