#pragma once
// The analytics reports the game core makes. The analytics component implements it;
// GameLogAnalytics stands in until then.

namespace tripeaks {

class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;
    // A game in progress was abandoned for another one: a loss.
    virtual void OnLoseEvent() = 0;
};

}  // namespace tripeaks
