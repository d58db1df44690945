#pragma once
// What the panels ask of the scene controller: beginning games, the coin balance, the
// first deal over which the guide stands, the panel animation time, the feedback
// timing and the device's browser. The game flow implements it.

#include <string>

namespace tripeaks {

class IUIGameHost {
public:
    virtual ~IUIGameHost() = default;
    // A deal known to be winnable, a shuffled deal, the current deal again.
    virtual void NewWinGame() = 0;
    virtual void NewRandomGame() = 0;
    virtual void Replay() = 0;
    // The coin balance; the setter stores it.
    virtual int CoinsCount() const = 0;
    virtual void SetCoinsCount(int value) = 0;
    // True while the first deal of the player's very first game runs.
    virtual bool InFirstDeal() const = 0;
    // True once an hour has passed since the first launch (the rating prompt waits).
    virtual bool OverSpaceOfTime_1h_FB() const = 0;
    // Opens a web or mail link; false when nothing could open it.
    virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace tripeaks
