/*
 * Tracks which card was dealt to each tableau position and keeps the list of playable cards in
 * step with plays and undos. Init fills that list after a deal, Pop and Push then adjust it
 * together with the cards' faces, and Clear empties everything for the next deal. A played card
 * keeps its entry in heap, so coverage is judged by asking the waste pile; the pile must therefore
 * be updated before Pop runs. ResetPos recomputes the layout's positions, which ResetCardPos then
 * uses to place the cards.
 */
#include "rules/GameHeap.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/core/Log.h"
#include "rules/Card.h"
#include "rules/CompleteHeap.h"

namespace tripeaks {

GameHeap::GameHeap(const CompleteHeap& ch, LayoutSource currentLayout)
    : ch(ch), layoutSource(std::move(currentLayout)), layouts(HeapLayout::CreateAll()) {}

GameHeap::~GameHeap() = default;

Card*& GameHeap::operator[](int i) {
    assert(i >= 0 && i < HeapLayout::kMaxCount);
    return heap[static_cast<std::size_t>(i)];
}

Card* GameHeap::operator[](int i) const {
    assert(i >= 0 && i < HeapLayout::kMaxCount);
    return heap[static_cast<std::size_t>(i)];
}

HeapLayout& GameHeap::Current() const {
    // Without a layout source the first layout is used.
    const int index = layoutSource ? layoutSource() : 0;
    if (index < 0 || index >= HeapLayout::kLayoutCount) {
        // A stored layout index nobody could have written; play Tripeaks rather than
        // index past the layouts.
        engine::Log::Error("The layout index is out of range: " + std::to_string(index));
        return *layouts[0];
    }
    return *layouts[static_cast<std::size_t>(index)];
}

const HeapLayout& GameHeap::currentHeap() const { return Current(); }

int GameHeap::Count() const { return currentHeap().Count(); }

engine::Vec3 GameHeap::Pos(int id) const { return currentHeap().Pos(id); }

int GameHeap::GetIndex(const Card* c) const {
    // Empty positions hold null, so a null card would otherwise match the first of them.
    if (c == nullptr) return -1;
    for (int i = 0; i < HeapLayout::kMaxCount; ++i)
        if (heap[static_cast<std::size_t>(i)] == c) return i;
    return -1;
}

bool GameHeap::OnWaste(const Card* c) const { return c != nullptr && ch.IsComplete(c); }

void GameHeap::Remove(std::vector<Card*>& list, const Card* c) {
    auto it = std::find(list.begin(), list.end(), c);
    if (it != list.end()) list.erase(it);
}

void GameHeap::Init() {
    const HeapLayout& layout = currentHeap();
    // Every layout numbers its uncovered positions last, so the walk down stops at the
    // first covered one.
    for (int i = layout.Count() - 1; i >= 0; --i) {
        if (!layout.GetParents(i).empty()) break;
        Card* card = heap[static_cast<std::size_t>(i)];
        if (card == nullptr) {
            engine::Log::Error("The tableau position is empty: " + std::to_string(i));
            continue;
        }
        card->SetFront(true);
        // The card is appended without emptying the list first, so Clear must come before a new
        // deal or cards would be listed twice.
        canMove.push_back(card);
    }
}

void GameHeap::Pop(int index, std::vector<Card*>& changeList) {
    const HeapLayout& layout = currentHeap();
    if (index < 0 || index >= layout.Count() || heap[static_cast<std::size_t>(index)] == nullptr) {
        engine::Log::Error("The tableau position is empty: " + std::to_string(index));
        return;
    }
    Remove(canMove, heap[static_cast<std::size_t>(index)]);
    for (int p : layout.GetChilds(index)) {
        Card* child = heap[static_cast<std::size_t>(p)];
        if (child == nullptr) continue;
        const auto& parents = layout.GetParents(p);
        // A card is freed only when every card covering it is on the waste pile. With parents 5
        // and 6, popping 5 leaves it face down while 6 remains; popping 6 then frees it.
        const bool free = std::all_of(parents.begin(), parents.end(),
                                      [&](int q) { return OnWaste(heap[static_cast<std::size_t>(q)]); });
        if (free) {
            child->SetFront(true);
            canMove.push_back(child);
            changeList.push_back(child);
        } else {
            child->SetFront(false);
        }
    }
}

void GameHeap::Push(int index, std::vector<Card*>& changeList) {
    const HeapLayout& layout = currentHeap();
    if (index < 0 || index >= layout.Count() || heap[static_cast<std::size_t>(index)] == nullptr) {
        engine::Log::Error("The tableau position is empty: " + std::to_string(index));
        return;
    }
    canMove.push_back(heap[static_cast<std::size_t>(index)]);
    for (int p : layout.GetChilds(index)) {
        Card* child = heap[static_cast<std::size_t>(p)];
        // A child already face down was covered by another returned card or never freed, so it is
        // in neither list and needs no change.
        if (child == nullptr || !child->Front()) continue;
        changeList.push_back(child);
        child->SetFront(false);
        Remove(canMove, child);
    }
}

void GameHeap::Clear() {
    heap.fill(nullptr);
    canMove.clear();
}

engine::Vec3 GameHeap::ResetPos(engine::Vec2 o, float width) {
    position = {o.x, o.y, 0.0f};
    // The layouts are built once and their positions recomputed in place.
    return Current().RestPos(o, width);
}

void GameHeap::ResetCardPos() {
    // An empty first position is taken as the sign that nothing has been dealt.
    if (heap[0] == nullptr) return;
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        Card* card = heap[static_cast<std::size_t>(i)];
        // Played cards still have their entry here; without this test they would be pulled back
        // from the waste pile.
        if (card == nullptr || OnWaste(card)) continue;
        card->MoveTo(Pos(i), 0.0f);
        card->FilpAni(false);
    }
}

}  // namespace tripeaks
