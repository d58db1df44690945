/*
 * Reverses or repeats a draw using only the state of the piles, since the record stores no card.
 * Undo finds the drawn card in the stock's own slots and compares it with the waste top before
 * changing anything.
 */
#include "rules/ActionStandby.h"

#include "engine/core/Log.h"
#include "rules/Card.h"
#include "rules/CompleteHeap.h"
#include "rules/StandbyHeap.h"
#include "rules/TableMove.h"

namespace tripeaks {

void ActionStandby::Undo(std::function<void()> callback) {
    // A drawn card keeps its slot just above the stock's current index: with Index() at 4, slot 5
    // is checked.
    const int above = piles.sh.Index() + 1;
    Card* drawn = above < piles.sh.MaxCount() ? piles.sh[above] : nullptr;
    if (drawn == nullptr || piles.ch.Count() == 0 || piles.ch.Cards().back() != drawn) {
        engine::Log::Error("The waste card is not the drawn card");
        if (callback) callback();
        return;
    }
    piles.ch.Pop();
    piles.sh.Push();
    piles.sh.ResetCardPos(piles.moveTime, true, std::move(callback));
}

void ActionStandby::Redo() { TableMove::Draw(piles); }

std::string ActionStandby::ToData() const { return std::to_string(static_cast<int>(ActionType::Standby)); }

bool ActionStandby::CanRedo() const { return TableMove::CanDraw(piles); }

}  // namespace tripeaks
