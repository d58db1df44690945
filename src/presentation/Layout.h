#pragma once
// A layout of the older mechanism: its match, design screen and one placement record
// per element (parallel to AdaptiveManager::elements).

#include <vector>

#include "engine/core/Math.h"
#include "presentation/UIElementData.h"

namespace tripeaks {

struct Layout {
    float Match = 0;
    engine::Vec2 designScreen{1080, 1920};
    std::vector<UIElementData> dataList;

    float Scale(float screenWidth, float screenHeight) const;
};

}  // namespace tripeaks
