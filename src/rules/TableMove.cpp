/*
 * Decides whether a card may be played or drawn and carries out the pile changes. The checks build
 * on each other, from a free card to one that also continues the waste pile, and change nothing.
 * Play relies on its caller having checked, while Draw checks for itself.
 */
#include "rules/TableMove.h"

#include <algorithm>

#include "rules/Card.h"
#include "rules/CompleteHeap.h"
#include "rules/GameHeap.h"
#include "rules/StandbyHeap.h"

namespace tripeaks {

bool TableMove::IsFree(const CardPiles& piles, const Card& card) {
    if (piles.ch.IsComplete(&card)) return false;
    const std::vector<Card*>& free = piles.gh.CanMove();
    return std::find(free.begin(), free.end(), &card) != free.end();
}

bool TableMove::CanPlay(const CardPiles& piles, const Card& card) {
    if (!IsFree(piles, card)) return false;
    // An empty waste pile is never peeked at; it gives a null top, so no card can be played on it.
    const Card* top = piles.ch.Count() > 0 ? piles.ch.Peek() : nullptr;
    return top != nullptr && card.IsContinuous(*top);
}

bool TableMove::CanPlayAt(const CardPiles& piles, int index) {
    if (index < 0 || index >= piles.gh.Count()) return false;
    const Card* card = piles.gh[index];
    return card != nullptr && CanPlay(piles, *card);
}

bool TableMove::CanDraw(const CardPiles& piles) {
    return piles.sh.Index() >= 0 && piles.sh[piles.sh.Index()] != nullptr;
}

std::vector<Card*> TableMove::Play(const CardPiles& piles, int index) {
    piles.ch.Push(piles.gh[index]);
    piles.gh.Pop(index, piles.tempCardList);
    std::vector<Card*> uncovered;
    // The swap hands over the uncovered cards and leaves the shared tempCardList empty for the
    // next play.
    uncovered.swap(piles.tempCardList);
    return uncovered;
}

Card* TableMove::Draw(const CardPiles& piles) {
    if (!CanDraw(piles)) return nullptr;
    Card* card = piles.sh.Pop();
    piles.ch.Push(card);
    return card;
}

}  // namespace tripeaks
