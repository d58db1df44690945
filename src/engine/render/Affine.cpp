/*
 * Builds, combines and applies affine transforms. The factories start from the identity and fill
 * in only what differs, the product chains them with the right-hand one applied first, and the
 * last two methods look only at the x and y rows, which are what reaches the screen.
 */
#include "engine/render/Affine.h"

#include <numbers>

namespace engine {

Affine Affine::Translation(Vec3 offset) {
    Affine a;
    a.t = offset;
    return a;
}

Affine Affine::Scale(Vec3 scale) {
    Affine a;
    a.m[0][0] = scale.x;
    a.m[1][1] = scale.y;
    a.m[2][2] = scale.z;
    return a;
}

Affine Affine::Euler(Vec3 degrees) {
    constexpr float toRad = std::numbers::pi_v<float> / 180.f;
    auto axis = [](int i, float rad) {
        Affine r;
        float c = std::cos(rad), s = std::sin(rad);
        // For i = 1 (y) this gives a = 2 and b = 0, so the sine enters m[0][2] as plus and m[2][0]
        // as minus.
        int a = (i + 1) % 3, b = (i + 2) % 3;  // the plane the rotation turns
        r.m[a][a] = c;
        r.m[a][b] = -s;
        r.m[b][a] = s;
        r.m[b][b] = c;
        return r;
    };
    Affine out;
    if (degrees.y != 0) out = out * axis(1, degrees.y * toRad);
    if (degrees.x != 0) out = out * axis(0, degrees.x * toRad);
    if (degrees.z != 0) out = out * axis(2, degrees.z * toRad);
    return out;
}

Vec3 Affine::Apply(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x,
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
}

Affine operator*(const Affine& a, const Affine& b) {
    Affine r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
        }
    }
    // The inner translation goes through the whole outer transform: a scale of 2 with offset 5
    // turns an inner offset of 3 into 11.
    r.t = a.Apply(b.t);
    return r;
}

bool Affine::InverseApply2D(Vec2 screen, Vec2& local) const {
    // The determinant is the signed area scale on screen, 6 for a scale of 2 by 3. Near zero the
    // division below would blow up, so local is left untouched.
    float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    if (std::fabs(det) < 1e-6f) return false;
    float dx = screen.x - t.x, dy = screen.y - t.y;
    local = {(m[1][1] * dx - m[0][1] * dy) / det, (-m[1][0] * dx + m[0][0] * dy) / det};
    return true;
}

Vec2 Affine::AxisScale() const {
    // These are column lengths without the z row, so a turn of 60 degrees about y gives an x scale
    // of 0.5.
    return {std::sqrt(m[0][0] * m[0][0] + m[1][0] * m[1][0]), std::sqrt(m[0][1] * m[0][1] + m[1][1] * m[1][1])};
}

}  // namespace engine
