/*
 * Takes a played card back from the waste pile to its tableau position, or repeats the play from
 * the stored index alone. Redo and its legality check go through TableMove; Undo works on the
 * piles directly and first verifies that the waste card is the one recorded.
 */
#include "rules/ActionPlay.h"

#include "data/Utility.h"
#include "engine/core/Log.h"
#include "rules/Card.h"
#include "rules/CompleteHeap.h"
#include "rules/GameHeap.h"
#include "rules/TableMove.h"

namespace tripeaks {

std::unique_ptr<ActionPlay> ActionPlay::FromText(CardPiles piles, std::string_view index) {
    const std::optional<int> value = Utility::ParseInt(index);
    if (!value) return nullptr;
    return std::make_unique<ActionPlay>(piles, *value);
}

void ActionPlay::Undo(std::function<void()> callback) {
    Card* card = piles.ch.Pop();
    if (card == nullptr || card != piles.gh[index]) {
        // The record does not match the table; leave the piles alone rather than make
        // them worse, but let the undo finish.
        engine::Log::Error("The waste card is not the played card");
        // Pop has already removed the card for the comparison, so a mismatch must put it back.
        if (card != nullptr) piles.ch.Push(card);
        if (callback) callback();
        return;
    }
    piles.gh.Push(index, piles.tempCardList);
    for (Card* turned : piles.tempCardList) turned->FilpAni(true);
    // The list is shared through the piles, so it is emptied once its cards have been turned.
    piles.tempCardList.clear();
    card->StopAni();
    // The callback travels with the move instead of being called here.
    card->MoveTo(piles.gh.Pos(index), piles.moveTime, std::move(callback));
}

void ActionPlay::Redo() { TableMove::Play(piles, index); }

std::string ActionPlay::ToData() const {
    return std::to_string(static_cast<int>(ActionType::Play)) + "|" + std::to_string(index);
}

bool ActionPlay::CanRedo() const { return TableMove::CanPlayAt(piles, index); }

}  // namespace tripeaks
