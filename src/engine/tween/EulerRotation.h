#pragma once
// Euler-angle arithmetic for rotation tweens, in the node's convention: degrees about
// x, y, z, applied z first, then x, then y.

#include "engine/core/Math.h"

namespace engine {

class EulerRotation {
public:
    // The angles of `euler` turned further by `delta` about the node's own (local)
    // axes. A turn about z alone just adds to z, so spins keep counting past 360.
    static Vec3 AddLocal(Vec3 euler, Vec3 delta);
    // `angle` moved by whole turns into [-180, 180).
    static float Wrap180(float angle);
};

}  // namespace engine
