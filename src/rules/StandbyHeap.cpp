/*
 * Keeps the stock in a fixed array in which index marks the top card. Drawing and undoing only
 * move index and turn the card, so a drawn card stays in its slot for Push to find. A deal writes
 * the slots and then calls Init; ResetPos must set the anchor and step before ResetCardPos sends
 * the cards to the places Pos works out. Those places are measured from index, so a draw or an
 * undo shifts them all by one step.
 */
#include "rules/StandbyHeap.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/core/Log.h"
#include "rules/Card.h"
#include "rules/CompleteHeap.h"

namespace tripeaks {

Card*& StandbyHeap::operator[](int i) {
    assert(i >= 0 && i < kCapacity);
    return heap[static_cast<std::size_t>(i)];
}

Card* StandbyHeap::operator[](int i) const {
    assert(i >= 0 && i < kCapacity);
    return heap[static_cast<std::size_t>(i)];
}

void StandbyHeap::Init(int count) {
    if (count < 0 || count > kCapacity) {
        engine::Log::Error("The stock size is out of range: " + std::to_string(count));
        count = std::clamp(count, 0, kCapacity);
    }
    maxCount = count;
    // A count of 0 gives -1, the value Peek, Pop and ResetCardPos take for an empty stock.
    index = count - 1;
}

Card* StandbyHeap::Peek() const {
    if (index < 0) {
        engine::Log::Error("The stock is empty");
        return nullptr;
    }
    return heap[static_cast<std::size_t>(index)];
}

Card* StandbyHeap::Pop() {
    if (index < 0) {
        engine::Log::Error("The stock is empty");
        return nullptr;
    }
    Card* top = heap[static_cast<std::size_t>(index)];
    --index;
    if (top != nullptr) top->SetFront(true);
    return top;
}

void StandbyHeap::Push() {
    // With nothing drawn, index + 1 equals maxCount and the undo stops here. Testing that first
    // also keeps the slot read inside the array.
    if (index + 1 >= maxCount || heap[static_cast<std::size_t>(index + 1)] == nullptr) {
        engine::Log::Error("No drawn card to put back on the stock");
        return;
    }
    ++index;
    heap[static_cast<std::size_t>(index)]->SetFront(false);
}

void StandbyHeap::Clear() { heap.fill(nullptr); }

bool StandbyHeap::IsExhausted(const CompleteHeap& ch) const { return ch.IsComplete(heap[0]); }

engine::Vec3 StandbyHeap::Pos(int i) const {
    // With index 5 and offetX 10, card 3 lies at x - 20 and card 6, just drawn, at x + 10.
    return position + engine::Vec3{-offetX * static_cast<float>(index - i), 0.0f, 0.0f};
}

void StandbyHeap::ResetPos(float width, engine::Vec3 pos, float offestX, float cardWidth, bool leftHanded) {
    const float maxStep = 0.5f * cardWidth;
    const float room = width * offestX - 2.0f * cardWidth;
    const int n = maxCount - 1;
    // A stock of one card (or none) needs no step; a screen too narrow for any fan
    // stacks the cards rather than fanning them towards the waste pile.
    const float step = n > 0 ? std::clamp(room / static_cast<float>(n), 0.0f, maxStep) : maxStep;
    if (leftHanded) {
        offetX = -step;
        position = pos + engine::Vec3{1.5f * cardWidth, 0.0f, 0.0f};
    } else {
        offetX = step;
        position = pos - engine::Vec3{1.5f * cardWidth, 0.0f, 0.0f};
    }
}

void StandbyHeap::ResetCardPos(float time, bool filp, std::function<void()> callback) {
    if (heap[0] == nullptr || index < 0) return;
    for (int i = 0; i < index; ++i) {
        Card* card = heap[static_cast<std::size_t>(i)];
        if (card == nullptr) continue;
        card->MoveTo(Pos(i), time);
        card->FilpAni(false);
    }
    Card* top = heap[static_cast<std::size_t>(index)];
    if (top == nullptr) return;
    top->MoveTo(Pos(index), time, std::move(callback));
    top->FilpAni(filp);
}

void StandbyHeap::ToFront() {
    for (int i = 0; i <= index; ++i) {
        Card* card = heap[static_cast<std::size_t>(i)];
        if (card == nullptr) continue;
        card->SetFront(true);
        card->FilpAni(false);
    }
}

}  // namespace tripeaks
