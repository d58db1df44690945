#include "rules/GameTableFit.h"

#include <algorithm>
#include <iterator>

namespace tripeaks {

namespace {
// Reference units of the landscape canvas kept free: the side strip, the top bar's
// height and the height of both bars together, and the stock's share of the width.
constexpr float kSideStrip = 200.0f;
constexpr float kTopBar = 90.0f;
constexpr float kBars = 228.0f;
constexpr float kStockRoom = 270.0f;
constexpr float kPortraitStockShare = 0.46f;
// The height ratio on screens no wider than square once the strip is taken off.
constexpr float kSquareRatio = 0.85f;

constexpr GameTableFit::LandscapeTuning kTunings[] = {
    {0.6f, 0.5f, 0.15f, 0.0f},     // Tripeaks
    {0.4f, 0.6f, 0.05f, 0.05f},    // Airplane
    {0.2f, 0.7f, 0.025f, 0.025f},  // Pyramid
    {0.25f, 0.68f, 0.1f, 0.0f},    // Flowers
};
}  // namespace

engine::Vec2 GameTableFit::LandscapeRatio(int layout, float r) {
    if (layout < 0 || layout >= static_cast<int>(std::size(kTunings))) return {kSquareRatio, 0.0f};
    const LandscapeTuning& tuning = kTunings[layout];
    const float t = std::clamp((r - 1.0f) / tuning.s, 0.0f, 1.0f);
    const float d = kSquareRatio + (tuning.dmin - kSquareRatio) * t;
    const float e = tuning.eStart + (tuning.eEnd - tuning.eStart) * t;
    return {d, e};
}

GameTableFit::Result GameTableFit::Compute(float width, float height, float canvasWidth, float canvasHeight,
                                           int layout, bool leftHanded) {
    Result result;
    if (width < height) {
        // Narrow screens (at most 7:10, compared without rounding) put the tableau
        // higher up.
        const float k = width * 10.0f <= height * 7.0f ? 0.22f : 0.40f;
        result.origin = {0.0f, height * k};
        result.width = width;
        result.stockShare = kPortraitStockShare;
        return result;
    }
    // A canvas not laid out yet is taken at the landscape reference size.
    if (canvasWidth <= 0.0f) canvasWidth = 1920.0f;
    if (canvasHeight <= 0.0f) canvasHeight = 1080.0f;
    const float r = (1.0f - kSideStrip / canvasWidth) * width / height;
    const engine::Vec2 de = LandscapeRatio(layout, r);
    const float strip = kSideStrip / canvasWidth * width;
    result.origin = {leftHanded ? strip / 2.0f : -strip / 2.0f, (0.5f - kTopBar / canvasHeight - de.y) * height};
    result.width = (1.0f - kBars / canvasHeight) / de.x * height - strip;
    result.stockShare = 0.5f - kStockRoom / canvasWidth;
    return result;
}

}  // namespace tripeaks
