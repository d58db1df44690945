#pragma once
// The "Airplane" tableau: 32 positions, an aeroplane seen from above.

#include "rules/HeapLayout.h"

namespace tripeaks {

class AirPlaneHeap final : public HeapLayout {
public:
    // Builds the covering relation; positions stay zero until RestPos.
    AirPlaneHeap();

    int Count() const override { return 32; }
    engine::Vec3 RestPos(engine::Vec2 o, float width) override;
};

}  // namespace tripeaks
