#pragma once
// The record of a play: the face-up tableau card at `index` went onto the waste pile.

#include <memory>
#include <string_view>

#include "rules/CardPiles.h"
#include "rules/IAction.h"

namespace tripeaks {

class ActionPlay final : public IAction {
public:
    // The play of tableau position `index` on `piles` (which must outlive the record).
    ActionPlay(CardPiles piles, int index) : piles(piles), index(index) {}
    // The play whose position is the decimal text `index`; null when it is not a
    // decimal integer.
    static std::unique_ptr<ActionPlay> FromText(CardPiles piles, std::string_view index);

    ActionType Type() const override { return ActionType::Play; }
    // The card leaves the waste pile for its tableau slot; the cards it had uncovered
    // flip face down again.
    void Undo(std::function<void()> callback) override;
    void Redo() override;
    // "0|" and the position, e.g. "0|27".
    std::string ToData() const override;
    // The position holds an uncovered tableau card that continues the waste card.
    bool CanRedo() const override;

    // The tableau position of the played card.
    int Index() const { return index; }

private:
    CardPiles piles;
    int index;
};

}  // namespace tripeaks
