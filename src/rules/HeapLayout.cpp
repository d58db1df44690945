/*
 * Records covering links on both of their ends and turns layout indices into the concrete layout
 * classes.
 */
#include "rules/HeapLayout.h"

#include "rules/AirPlaneHeap.h"
#include "rules/FlowerHeap.h"
#include "rules/PyramidHeap.h"
#include "rules/TripeaksHeap.h"

namespace tripeaks {

HeapLayout::HeapLayout(int count) : allPos(count), heapCards(count) {}

// Both ends are written together so the two lists agree. childs comes out ascending only if the
// calls pass c in ascending order, and an index out of range throws.
void HeapLayout::ChildAddParent(int c, std::initializer_list<int> ps) {
    for (int p : ps) {
        heapCards.at(p).childs.push_back(c);
        heapCards.at(c).parents.push_back(p);
    }
}

std::unique_ptr<HeapLayout> HeapLayout::Create(int layoutIndex) {
    switch (layoutIndex) {
        case 0: return std::make_unique<TripeaksHeap>();
        case 1: return std::make_unique<AirPlaneHeap>();
        case 2: return std::make_unique<PyramidHeap>();
        case 3: return std::make_unique<FlowerHeap>();
        default: return nullptr;
    }
}

std::array<std::unique_ptr<HeapLayout>, HeapLayout::kLayoutCount> HeapLayout::CreateAll() {
    std::array<std::unique_ptr<HeapLayout>, kLayoutCount> all;
    for (int i = 0; i < kLayoutCount; ++i) all[i] = Create(i);
    return all;
}

}  // namespace tripeaks
