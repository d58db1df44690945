#pragma once
// The move list of the current game, oldest first, and its text form (one line per
// move, joined by line feeds) as it is stored with the saved game. Every move stays in
// the list until undone or until the next game: undo reaches back to the deal.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules/CardPiles.h"
#include "rules/IAction.h"

namespace tripeaks {

class ActionList {
public:
    // Told true when the list has become empty and false when it stops being empty
    // (the bottom bar's undo button follows it).
    using UndoButtonDisable = std::function<void(bool disabled)>;

    // A list whose records act on `piles` (which must outlive it).
    explicit ActionList(CardPiles piles, UndoButtonDisable undoButtonDisable = {});

    // Appends a record; the first one enables the undo button.
    void AddAction(std::unique_ptr<IAction> action);
    // Removes and returns the newest record; emptying the list disables the undo
    // button. Null (logged) on an empty list.
    std::unique_ptr<IAction> GetLastAction();
    const std::vector<std::unique_ptr<IAction>>& Actions() const { return actions; }
    // Empties the list and disables the undo button.
    void Clear();

    // The text form: each record's line, oldest first, joined by line feeds; empty for
    // an empty list.
    std::string GetUndoInfoStr() const;
    // Appends the records of a stored text form, line by line; lines that yield no
    // record are left out. Empty text appends nothing.
    void ReadUndoInfo(std::string_view text);
    // The record of one line: "1" a draw, "0|k" the play of position k of the current
    // layout. Anything else (unknown kind, text that is no decimal number, a position
    // outside the layout) logs "Read action erro" and gives null.
    std::unique_ptr<IAction> ReadAction(std::string_view str) const;

    // Rebuilds a saved game on freshly dealt piles: repeats every record, oldest first,
    // as long as it is a legal move there. At the first one that is not, the rest of
    // the list is dropped and an error logged, so the table never shows an impossible
    // position. Returns the number of records kept.
    int RedoAll();

private:
    CardPiles piles;
    UndoButtonDisable undoButtonDisable;
    std::vector<std::unique_ptr<IAction>> actions;
};

}  // namespace tripeaks
