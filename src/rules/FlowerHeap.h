#pragma once
// The "Flowers" tableau: 32 positions, four flowers of eight cards.

#include "rules/HeapLayout.h"

namespace tripeaks {

class FlowerHeap final : public HeapLayout {
public:
    // Builds the covering relation; positions stay zero until RestPos.
    FlowerHeap();

    int Count() const override { return 32; }
    engine::Vec3 RestPos(engine::Vec2 o, float width) override;
};

}  // namespace tripeaks
