#pragma once
// The record of a draw. It carries no data: the card drawn is always the top of the
// stock, and undoing puts it back there.

#include "rules/CardPiles.h"
#include "rules/IAction.h"

namespace tripeaks {

class ActionStandby final : public IAction {
public:
    // A draw on `piles` (which must outlive the record).
    explicit ActionStandby(CardPiles piles) : piles(piles) {}

    ActionType Type() const override { return ActionType::Standby; }
    // The waste card goes back onto the stock, flipping face down as it travels while
    // the fan spreads out again.
    void Undo(std::function<void()> callback) override;
    void Redo() override;
    // "1".
    std::string ToData() const override;
    // The stock still holds a card.
    bool CanRedo() const override;

private:
    CardPiles piles;
};

}  // namespace tripeaks
