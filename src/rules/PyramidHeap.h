#pragma once
// The "Pyramid" tableau: 30 positions, rows of 4 to 8 cards.

#include "rules/HeapLayout.h"

namespace tripeaks {

class PyramidHeap final : public HeapLayout {
public:
    // Builds the covering relation; positions stay zero until RestPos.
    PyramidHeap();

    int Count() const override { return 30; }
    engine::Vec3 RestPos(engine::Vec2 o, float width) override;
};

}  // namespace tripeaks
