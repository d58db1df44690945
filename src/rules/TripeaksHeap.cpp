#include "rules/TripeaksHeap.h"

namespace tripeaks {

TripeaksHeap::TripeaksHeap() : HeapLayout(28) {
    // Row 0, the three peaks, each under two cards of row 1.
    ChildAddParent(0, {3, 4});
    ChildAddParent(1, {5, 6});
    ChildAddParent(2, {7, 8});
    // Row 1: pairs of cards, each under two neighbours of row 2.
    ChildAddParent(3, {9, 10});
    ChildAddParent(4, {10, 11});
    ChildAddParent(5, {12, 13});
    ChildAddParent(6, {13, 14});
    ChildAddParent(7, {15, 16});
    ChildAddParent(8, {16, 17});
    // Row 2 (nine cards) under the ten open cards of row 3.
    for (int k = 9; k <= 17; ++k) ChildAddParent(k, {k + 9, k + 10});
}

engine::Vec3 TripeaksHeap::RestPos(engine::Vec2 o, float width) {
    const float w = width / 10.55f;
    const float h = w / 140.0f * 220.0f;
    auto place = [&](int i, float x, float y) { allPos[i] = {o.x + x, o.y + y, 0.0f}; };

    const float peaks[3] = {-3.15f, 0.0f, 3.15f};
    for (int i = 0; i < 3; ++i) place(i, peaks[i] * w, -0.5f * h);
    for (int i = 0; i < 3; ++i) {
        place(3 + 2 * i, (peaks[i] - 0.525f) * w, -0.75f * h);
        place(4 + 2 * i, (peaks[i] + 0.525f) * w, -0.75f * h);
    }
    for (int k = 9; k <= 17; ++k) place(k, 1.05f * w * static_cast<float>(k - 13), -h);
    for (int k = 18; k <= 27; ++k) place(k, 1.05f * w * (static_cast<float>(k) - 22.5f), -1.25f * h);

    // The waste pile sits one and a half cards below the lowest row.
    return {w, h, o.y - 2.75f * h};
}

}  // namespace tripeaks
