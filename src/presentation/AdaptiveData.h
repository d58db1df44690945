#pragma once
// How one interface element is placed for the screen layout ids in `hashSet`.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

namespace tripeaks {

struct AdaptiveData {
    std::string name;  // for authoring only
    engine::Vec2 sizeDelta{100, 100};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 ancors{0.5f, 0.5f};
    engine::Vec3 localPosition{};
    engine::Vec3 localScale = engine::Vec3::One();
    // World rotation as Euler degrees (the interface turns about z only).
    engine::Vec3 rotation{};
    engine::WeakRef<engine::Node> parent;
    std::vector<int> hashSet;
};

}  // namespace tripeaks
