#pragma once
// What the game core asks of the scene controller: to take the last move back (the
// controller enters the undo state).

namespace tripeaks {

class IGameController {
public:
    virtual ~IGameController() = default;
    // Undo the newest move of the move list (called only when there is one).
    virtual void Undo() = 0;
};

}  // namespace tripeaks
