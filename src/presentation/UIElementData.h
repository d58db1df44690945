#pragma once
// One placement record of the older per-layout mechanism.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

namespace tripeaks {

struct UIElementData {
    engine::Vec2 sizeDelta{100, 100};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 ancors{0.5f, 0.5f};
    engine::Vec3 localPosition{};
    engine::Vec3 localScale = engine::Vec3::One();
    engine::Vec3 rotation{};  // world rotation, Euler degrees
    engine::WeakRef<engine::Node> parent;
};

}  // namespace tripeaks
