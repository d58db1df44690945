#pragma once
// The waste pile: every drawn card and every played tableau card, bottom first. Its top
// card is the one the next play must continue. A card lies on the waste pile exactly
// when it is in this list; the tableau and the hints rely on that test.

#include <vector>

#include "engine/core/Math.h"

namespace tripeaks {

class Card;

class CompleteHeap {
public:
    CompleteHeap() { heap.reserve(52); }

    // Puts `c` on top and turns it face up (logically; the caller refreshes the picture).
    void Push(Card* c);
    // The top card; null (logged) on an empty pile, which a dealt game never has.
    Card* Peek() const;
    // Removes and returns the top card; null (logged) on an empty pile.
    Card* Pop();
    // Whether `c` lies on the waste pile.
    bool IsComplete(const Card* c) const;
    int Count() const { return static_cast<int>(heap.size()); }
    // The cards, bottom first.
    const std::vector<Card*>& Cards() const { return heap; }

    // The pile's place on the table.
    engine::Vec3 Pos() const { return pos; }
    void ResetPos(engine::Vec3 p) { pos = p; }

    void Clear() { heap.clear(); }
    // Places every card of the pile at once, bottom to top, and refreshes its picture.
    void ResetCardPos();

private:
    std::vector<Card*> heap;
    engine::Vec3 pos{};
};

}  // namespace tripeaks
