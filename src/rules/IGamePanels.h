#pragma once
// What the game core asks of the panel manager: whether a panel covers the table, the
// size of the interface canvas and the stuck-game panel. The panel manager answers
// it (through the scene's bridge).

namespace tripeaks {

class IGamePanels {
public:
    virtual ~IGamePanels() = default;
    // True while any panel is open over the table (the clock and the hints wait).
    virtual bool WhetherWindowDisplay() const = 0;
    // The interface canvas in layer units (the landscape fitting reads its proportions).
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    // Opens the stuck-game panel "hintnewgame".
    virtual void OpenHintNewGame() = 0;
};

}  // namespace tripeaks
