#pragma once
// A 3D affine transform (3x3 linear part and a translation) used for node transforms.
// Drawing is orthographic: a point's x and y are kept and z is dropped, so a rotation
// about x or y shows as the foreshortening of a card flip.

#include "engine/core/Math.h"

namespace engine {

struct Affine {
    // Row-major linear part m[row][col]; a point maps to m * p + t.
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t{};

    static Affine Identity() { return {}; }
    static Affine Translation(Vec3 offset);
    static Affine Scale(Vec3 scale);
    // Degrees about x, y, z, applied z first, then x, then y (the node's convention).
    static Affine Euler(Vec3 degrees);

    Vec3 Apply(Vec3 p) const;
    Vec2 Apply(Vec2 p) const { Vec3 r = Apply(Vec3{p.x, p.y, 0}); return {r.x, r.y}; }
    // This transform after `inner`: (a * b)(p) = a(b(p)).
    friend Affine operator*(const Affine& a, const Affine& b);

    // The inverse of the projected 2D map (x, y -> screen x, y), for hit testing. False
    // when the node is seen edge-on (a card flipped by 90 degrees) and nothing can hit it.
    bool InverseApply2D(Vec2 screen, Vec2& local) const;
    // Length of the images of the unit x and y axes: how much a node is scaled on screen.
    Vec2 AxisScale() const;
};

}  // namespace engine
