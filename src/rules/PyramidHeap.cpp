#include "rules/PyramidHeap.h"

namespace tripeaks {
namespace {
constexpr int kRows = 5;
// First position of each row; row r holds r + 4 cards.
constexpr int kRowStart[kRows] = {0, 4, 9, 15, 22};
}  // namespace

PyramidHeap::PyramidHeap() : HeapLayout(30) {
    // Place j of row r lies under places j and j + 1 of row r + 1.
    for (int r = 0; r + 1 < kRows; ++r) {
        for (int j = 0; j < r + 4; ++j) {
            const int below = kRowStart[r + 1] + j;
            ChildAddParent(kRowStart[r] + j, {below, below + 1});
        }
    }
}

engine::Vec3 PyramidHeap::RestPos(engine::Vec2 o, float width) {
    const float w = width / 8.45f;
    const float h = w / 140.0f * 220.0f;
    for (int r = 0; r < kRows; ++r) {
        const int n = r + 4;
        for (int j = 0; j < n; ++j) {
            const float x = 1.05f * w * (static_cast<float>(j) - static_cast<float>(n - 1) / 2.0f);
            const float y = -0.5f * h - 0.25f * h * static_cast<float>(r);
            allPos[kRowStart[r] + j] = {o.x + x, o.y + y, 0.0f};
        }
    }
    return {w, h, o.y - 3.0f * h};
}

}  // namespace tripeaks
