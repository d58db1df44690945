#pragma once
// One play that is possible now: a face-up tableau card that continues the waste
// pile's top card. It can show itself as a copy of the card flying onto the waste pile
// (the hint button) or glowing (the automatic hint).

#include <functional>

namespace tripeaks {

class Card;
class CompleteHeap;
class HintCardPool;

class HintAction {
public:
    // The play of `card`, shown with hint cards of `pool` flying to `ch`'s place; all
    // must outlive the record.
    HintAction(Card& card, HintCardPool& pool, const CompleteHeap& ch) : card_(&card), pool(&pool), ch(&ch) {}

    Card& card() const { return *card_; }

    // A copy of the card flies to the waste pile in the card's hint flight time
    // (tag "Hint"); on arrival every hint card is recycled and `callBack` runs.
    void Action(std::function<void()> callBack) const;
    // A copy of the card glows six times (3 s); then every hint card is recycled and
    // `callBack` runs.
    void Blink(std::function<void()> callBack) const;

private:
    Card* card_;
    HintCardPool* pool;
    const CompleteHeap* ch;
};

}  // namespace tripeaks
