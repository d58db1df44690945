#pragma once
// One recorded move. The play and draw states change the piles themselves and then
// record the move; a record can take its move back with animation (Undo) and repeat it
// at once without any animation (Redo, used when a saved game is rebuilt).

#include <functional>
#include <string>

#include "rules/ActionType.h"

namespace tripeaks {

class IAction {
public:
    virtual ~IAction() = default;

    virtual ActionType Type() const = 0;
    // Takes the move back, animated; `callback` runs once the returning card has
    // arrived (at once when there was nothing to move back).
    virtual void Undo(std::function<void()> callback) = 0;
    // Repeats the move on the piles at once; no card moves on screen.
    virtual void Redo() = 0;
    // The record's line of the move-list text.
    virtual std::string ToData() const = 0;
    // Whether Redo is a legal move on the piles as they stand now (stored move lists
    // are checked with it before they are repeated).
    virtual bool CanRedo() const = 0;
};

}  // namespace tripeaks
