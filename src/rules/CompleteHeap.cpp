/*
 * Keeps the waste pile as a list of cards it does not own, the last being the top, and changes
 * only their face flag until ResetCardPos places and redraws them.
 */
#include "rules/CompleteHeap.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "rules/Card.h"

namespace tripeaks {

void CompleteHeap::Push(Card* c) {
    if (c == nullptr) {
        engine::Log::Error("No card to put on the waste pile");
        return;
    }
    heap.push_back(c);
    c->SetFront(true);
}

Card* CompleteHeap::Peek() const {
    if (heap.empty()) {
        engine::Log::Error("The waste pile is empty");
        return nullptr;
    }
    return heap.back();
}

Card* CompleteHeap::Pop() {
    if (heap.empty()) {
        engine::Log::Error("The waste pile is empty");
        return nullptr;
    }
    Card* top = heap.back();
    heap.pop_back();
    // The card stays face up; the caller turns it if needed.
    return top;
}

bool CompleteHeap::IsComplete(const Card* c) const {
    return c != nullptr && std::find(heap.begin(), heap.end(), c) != heap.end();
}

void CompleteHeap::ResetCardPos() {
    for (Card* card : heap) {
        // MoveTo raises each card to the front, so going bottom to top leaves the top card
        // uppermost.
        card->MoveTo(pos, 0.0f);
        card->FilpAni(false);
    }
}

}  // namespace tripeaks
