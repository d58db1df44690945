#pragma once
// The analytics reports the game core makes. The analytics component implements it
// (a logging stand-in until it is in the scene).

namespace tripeaks {

class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;
    // A game in progress was abandoned for another one: a loss.
    virtual void OnLoseEvent() = 0;
};

}  // namespace tripeaks
