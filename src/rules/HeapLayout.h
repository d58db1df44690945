#pragma once
// One tableau layout: where each tableau position lies and which positions cover which.
//
// A position's card may be played only when every position that covers it is empty.
// The covering relation is kept as two lists per position (`childs`: the positions it
// covers, `parents`: the positions that cover it) and is independent of the geometry;
// the geometry is computed by RestPos for the space the table is given. Every layout
// numbers the positions that nothing covers last, and a covering position always has a
// higher number than the positions it covers (so drawing in ascending order draws
// covering cards on top).

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace tripeaks {

class HeapLayout {
public:
    // The covering relation of one position.
    struct heapCard {
        std::vector<int> childs;   // positions this one covers, ascending
        std::vector<int> parents;  // positions that cover this one, in the order they were added
    };

    // Number of layouts, indexed 0 Tripeaks, 1 Airplane, 2 Pyramid, 3 Flowers.
    static constexpr int kLayoutCount = 4;
    // The largest tableau of all layouts (positions 0..31).
    static constexpr int kMaxCount = 32;

    virtual ~HeapLayout() = default;
    HeapLayout(const HeapLayout&) = delete;
    HeapLayout& operator=(const HeapLayout&) = delete;

    // Number of tableau positions of this layout.
    virtual int Count() const = 0;
    // Lays the positions out around the origin `o` for a tableau `width` wide (table
    // pixels, y up) and returns (card width, card height, y of the waste pile).
    virtual engine::Vec3 RestPos(engine::Vec2 o, float width) = 0;

    // Position i as last computed by RestPos (all zero before the first call).
    engine::Vec3 Pos(int i) const { return allPos.at(i); }
    // The positions that position i covers, ascending.
    const std::vector<int>& GetChilds(int i) const { return heapCards.at(i).childs; }
    // The positions that cover position i.
    const std::vector<int>& GetParents(int i) const { return heapCards.at(i).parents; }

    // Every position, index = position number.
    const std::vector<engine::Vec3>& AllPos() const { return allPos; }
    // Every covering record, index = position number.
    const std::vector<heapCard>& HeapCards() const { return heapCards; }

    // A new layout object for layout index 0..3; nullptr for any other index.
    static std::unique_ptr<HeapLayout> Create(int layoutIndex);
    // The four layouts in layout-index order.
    static std::array<std::unique_ptr<HeapLayout>, kLayoutCount> CreateAll();

protected:
    // `count` zero positions and `count` empty covering records.
    explicit HeapLayout(int count);

    // Records that each position of `ps`, in order, covers position `c`.
    void ChildAddParent(int c, std::initializer_list<int> ps);

    std::vector<engine::Vec3> allPos;
    std::vector<heapCard> heapCards;
};

}  // namespace tripeaks
