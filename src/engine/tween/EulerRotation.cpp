#include "engine/tween/EulerRotation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

struct Quat {
    double w, x, y, z;
};

Quat Multiply(const Quat& a, const Quat& b) {
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

constexpr double DegToRad = std::numbers::pi / 180.0;

Quat AxisAngle(double degrees, int axis) {
    double h = degrees * DegToRad / 2;
    Quat q{std::cos(h), 0, 0, 0};
    double s = std::sin(h);
    (axis == 0 ? q.x : axis == 1 ? q.y : q.z) = s;
    return q;
}

// R = Ry * Rx * Rz: a vector is turned about z first, then x, then y.
Quat FromEuler(Vec3 e) { return Multiply(Multiply(AxisAngle(e.y, 1), AxisAngle(e.x, 0)), AxisAngle(e.z, 2)); }

Vec3 ToEuler(const Quat& q) {
    // Rotation matrix entries needed for the z-x-y decomposition.
    double m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    double m02 = 2 * (q.x * q.z + q.w * q.y);
    double m10 = 2 * (q.x * q.y + q.w * q.z);
    double m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    double m12 = 2 * (q.y * q.z - q.w * q.x);
    double m20 = 2 * (q.x * q.z - q.w * q.y);
    double m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    double sx = std::clamp(-m12, -1.0, 1.0);
    double x = std::asin(sx);
    double y, z;
    if (std::abs(sx) < 0.9999999) {
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis; put it all in y.
        y = std::atan2(-m20, m00);
        z = 0;
    }
    auto deg = [](double r) { return static_cast<float>(r / DegToRad); };
    return {deg(x), deg(y), deg(z)};
}

}  // namespace

Vec3 EulerRotation::AddLocal(Vec3 euler, Vec3 delta) {
    if (delta.x == 0 && delta.y == 0) return {euler.x, euler.y, euler.z + delta.z};
    return ToEuler(Multiply(FromEuler(euler), FromEuler(delta)));
}

float EulerRotation::Wrap180(float angle) {
    float a = std::fmod(angle + 180.0f, 360.0f);
    if (a < 0) a += 360.0f;
    return a - 180.0f;
}

}  // namespace engine
