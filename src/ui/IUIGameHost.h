#pragma once
// What the panels and bars ask of the game: beginning games, the hint, undo and
// stop-hint buttons, whether a new game may begin now and whether it would lose
// progress, the coin balance, the first deal over which the guide stands, the feedback
// timing and the device's browser. The game flow implements it; the interface never
// reaches the game core itself.

#include <string>

namespace tripeaks {

class IUIGameHost {
public:
    virtual ~IUIGameHost() = default;
    // A deal known to be winnable, a shuffled deal, the current deal again.
    virtual void NewWinGame() = 0;
    virtual void NewRandomGame() = 0;
    virtual void Replay() = 0;
    // The bottom bar's hint and undo buttons; any button (and the stop-hint button)
    // first stops a running hint.
    virtual void Hint() = 0;
    virtual void Undo() = 0;
    virtual void StopHint() = 0;
    // False while the cards are dealt or a move is carried out (a new game would cut it).
    virtual bool NewGameAllowed() const = 0;
    // A game in progress with a move or an undo, and not stuck: beginning another loses it.
    virtual bool ProgressWouldBeLost() const = 0;
    // The coin balance; the setter stores it.
    virtual int CoinsCount() const = 0;
    virtual void SetCoinsCount(int value) = 0;
    // True while the first deal of the player's very first game runs.
    virtual bool InFirstDeal() const = 0;
    // True once an hour has passed since the first launch (the rating prompt waits).
    virtual bool OverSpaceOfTime_1h_FB() const = 0;
    // Opens a web or mail link; false when nothing could open it. The player leaves
    // the game on purpose, so the return is no come-back from the background.
    virtual bool OpenUrl(const std::string& url) = 0;
    // Places the table and the interface anew for the screen and the stored handedness.
    virtual void ChangeLayout() = 0;
    // The player's progress file (the settings' export and import, on the desktop):
    // whether there is one here, and the two actions, each answering with the line to show.
    virtual bool HasProgressFile() const { return false; }
    virtual std::string ExportProgress() { return {}; }
    virtual std::string ImportProgress() { return {}; }
    // Whether the position is lost and a winnable one lies back on the line; taking
    // the moves back to it goes through the ordinary undo, one move at a time.
    virtual bool CanRewindToWinnable() const { return false; }
    virtual void RewindToWinnable() {}
};

}  // namespace tripeaks
