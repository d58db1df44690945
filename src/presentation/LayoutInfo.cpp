/*
 * Blends the two screen ratios linearly: 1080 by 2400 with the default design size and match 0.5
 * gives 1.125.
 */
#include "presentation/LayoutInfo.h"

#include <algorithm>

namespace tripeaks {

float LayoutInfo::GetScale(float screenWidth, float screenHeight, float match) const {
    float m = std::clamp(match, 0.0f, 1.0f);
    float byWidth = WeightScale(screenWidth);
    return byWidth + (HightScale(screenHeight) - byWidth) * m;
}

}  // namespace tripeaks
