#pragma once
// One authored screen layout: its design size and how it follows the real screen.
// scale = W/Weight + (H/Hight - W/Weight) * match, match clamped to [0, 1]: match 0
// fits the design width to the screen width, 1 the design height.

namespace tripeaks {

struct LayoutInfo {
    float Match = 0;
    float Weight = 1080;  // design width
    float Hight = 1920;   // design height

    float WeightScale(float screenWidth) const { return screenWidth / Weight; }
    float HightScale(float screenHeight) const { return screenHeight / Hight; }
    float GetScale(float screenWidth, float screenHeight, float match) const;
    float Scale(float screenWidth, float screenHeight) const { return GetScale(screenWidth, screenHeight, Match); }
};

}  // namespace tripeaks
