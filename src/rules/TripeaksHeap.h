#pragma once
// The "Tripeaks" tableau: 28 positions, three peaks over a row of ten.

#include "rules/HeapLayout.h"

namespace tripeaks {

class TripeaksHeap final : public HeapLayout {
public:
    // Builds the covering relation; positions stay zero until RestPos.
    TripeaksHeap();

    int Count() const override { return 28; }
    engine::Vec3 RestPos(engine::Vec2 o, float width) override;
};

}  // namespace tripeaks
