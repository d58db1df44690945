#include "rules/FlowerHeap.h"

namespace tripeaks {

FlowerHeap::FlowerHeap() : HeapLayout(32) {
    // Added in ascending order of the covered position, so every childs list ascends.
    for (int f = 0; f < 4; ++f) ChildAddParent(f, {4 + 3 * f, 5 + 3 * f, 6 + 3 * f});  // centre
    for (int f = 0; f < 4; ++f) {
        ChildAddParent(4 + 3 * f, {16 + 3 * f, 17 + 3 * f});  // top petal
        ChildAddParent(5 + 3 * f, {18 + 3 * f});              // lower left petal
        ChildAddParent(6 + 3 * f, {18 + 3 * f});              // lower right petal
    }
    for (int f = 0; f < 4; ++f) {
        // Upper left, upper right and bottom all lie under the second centre card.
        ChildAddParent(16 + 3 * f, {28 + f});
        ChildAddParent(17 + 3 * f, {28 + f});
        ChildAddParent(18 + 3 * f, {28 + f});
    }
}

engine::Vec3 FlowerHeap::RestPos(engine::Vec2 o, float width) {
    const float w = width / 8.45f;
    const float h = w / 140.0f * 220.0f;
    const float s = 0.525f * w;
    const float yTop = -0.5f * h;
    const float yCentre = -h - 0.025f * w;
    const float yLow = -1.5f * h - 0.05f * w;
    auto place = [&](int i, float x, float y) { allPos[i] = {o.x + x, o.y + y, 0.0f}; };

    for (int f = 0; f < 4; ++f) {
        const float xf = 1.05f * w * static_cast<float>(2 * f - 3);
        place(f, xf, yCentre);
        place(28 + f, xf, yCentre);
        place(4 + 3 * f, xf, yTop);
        place(16 + 3 * f, xf - s, yTop);
        place(17 + 3 * f, xf + s, yTop);
        place(5 + 3 * f, xf - s, yLow);
        place(6 + 3 * f, xf + s, yLow);
        place(18 + 3 * f, xf, yLow);
    }
    return {w, h, o.y - 3.0f * h};
}

}  // namespace tripeaks
