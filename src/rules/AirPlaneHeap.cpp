/*
 * Describes a 32-card tableau shaped like an aeroplane: which cards cover which, and where each
 * one rests. The constructor links every covered card to the cards on top of it, and RestPos
 * computes positions for the same indices, so the two must be changed together.
 */
#include "rules/AirPlaneHeap.h"

namespace tripeaks {

AirPlaneHeap::AirPlaneHeap() : HeapLayout(32) {
    ChildAddParent(0, {17, 19});  // left wing tip
    ChildAddParent(1, {5, 6});
    ChildAddParent(2, {7, 8});
    ChildAddParent(3, {9, 10});
    ChildAddParent(4, {22, 24});  // right wing tip
    // Cards 5 to 10 each lie under the card six places on: 5 under 11, 10 under 16.
    for (int k = 5; k <= 10; ++k) ChildAddParent(k, {k + 6});
    ChildAddParent(11, {18, 20, 26});
    ChildAddParent(12, {26, 27});
    ChildAddParent(13, {27, 28});
    ChildAddParent(14, {28, 29});
    ChildAddParent(15, {29, 30});
    ChildAddParent(16, {21, 23, 30});
    // The four cards of each wing lie under that wing's single open card.
    for (int k = 17; k <= 20; ++k) ChildAddParent(k, {25});
    for (int k = 21; k <= 24; ++k) ChildAddParent(k, {31});
}

engine::Vec3 AirPlaneHeap::RestPos(engine::Vec2 o, float width) {
    // The outermost centres are 9 steps of 1.05 cards apart, which with one card's width makes
    // 10.45; the remaining 0.1 leaves a small margin.
    const float w = width / 10.55f;
    const float h = w / 140.0f * 220.0f;
    const float a = 1.05f * w;
    // Row centres are measured downwards from the origin as negative values. For a width of 1055,
    // w is 100, h about 157, and the rows lie near -79, -160, -241 and -264.
    const float yT = -0.5f * h;
    const float yM = -h - 0.025f * w;
    const float yL = -1.5f * h - 0.05f * w;
    const float yB = -1.65f * h - 0.05f * w;
    auto place = [&](int i, float x, float y) { allPos[i] = {o.x + x * a, o.y + y, 0.0f}; };

    place(0, -4.5f, yM);
    place(4, 4.5f, yM);
    place(1, -2.0f, yB);
    place(2, 0.0f, yB);
    place(3, 2.0f, yB);
    for (int k = 0; k < 6; ++k) {
        const float x = -2.5f + static_cast<float>(k);
        place(5 + k, x, yL);
        place(11 + k, x, yM);
    }
    place(17, -4.0f, yT);
    place(18, -3.0f, yT);
    place(19, -4.0f, yL);
    place(20, -3.0f, yL);
    place(21, 3.0f, yT);
    place(22, 4.0f, yT);
    place(23, 3.0f, yL);
    place(24, 4.0f, yL);
    // The middle row is exactly halfway between yT and yL, so this card is centred over the wing's
    // four cards.
    place(25, -3.5f, yM);
    place(31, 3.5f, yM);
    for (int k = 0; k < 5; ++k) place(26 + k, -2.0f + static_cast<float>(k), yT);

    // One and a half cards below the lowest row.
    return {w, h, o.y + yB - 1.5f * h};
}

}  // namespace tripeaks
