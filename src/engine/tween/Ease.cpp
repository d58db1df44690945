/*
 * Maps progress to an eased value through closed formulas, with no state between calls. EaseValue
 * settles both ends first and then picks a curve; the power and bounce families share small
 * helpers, where an in curve is the out curve mirrored and an in-out curve joins two half-size
 * copies at 0.5. Stored codes become curves by their integer value, which also indexes the name
 * table.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas, one per bounce, with low points at 0, 0.75, 0.9375 and 0.984375. Since n1 is d1
// squared, the first reaches 1 exactly at t = 1 / d1. For t = 0.5 the second applies: 7.5625 *
// 0.04545² + 0.75 is about 0.7656.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

float Pow(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float In(float t, int n) { return Pow(t, n); }
float Out(float t, int n) { return 1 - Pow(1 - t, n); }
float InOut(float t, int n) {
    // The factor 2^(n-1) makes both halves meet at 0.5. For n = 2, t = 0.25 gives 2 * 0.0625 =
    // 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? Pow(2, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2;
}

// Indexed by the enum's value, so the order must match Ease exactly.
constexpr std::string_view names[] = {
    "Unset",     "Linear",     "InSine",      "OutSine",      "InOutSine", "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",    "OutCubic",    "InOutCubic",   "InQuart",   "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",  "InExpo",       "OutExpo",   "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc",  "InElastic",   "OutElastic",   "InOutElastic", "InBack", "OutBack",
    "InOutBack", "InBounce",   "OutBounce",   "InOutBounce",
};

}  // namespace

float EaseValue(Ease ease, float t) {
    // The end points are exact for every curve, so a finished tween sits on its end value.
    if (t <= 0) return 0;
    // Without these returns InExpo would start at 2^-10, about 0.001, instead of 0.
    if (t >= 1) return 1;
    constexpr float c1 = BackOvershoot;
    constexpr float c2 = c1 * 1.525f;
    constexpr float c3 = c1 + 1;
    // Sets the wave length: one oscillation takes 3 / 10 = 0.3 of the progress, and with c5 4.5 /
    // 20 = 0.225.
    constexpr float c4 = 2 * Pi / 3;
    constexpr float c5 = 2 * Pi / 4.5f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
        case Ease::InQuad: return In(t, 2);
        // Has to stay the same curve as DefaultEase.
        case Ease::Unset:
        case Ease::OutQuad: return Out(t, 2);
        case Ease::InOutQuad: return InOut(t, 2);
        case Ease::InCubic: return In(t, 3);
        case Ease::OutCubic: return Out(t, 3);
        case Ease::InOutCubic: return InOut(t, 3);
        case Ease::InQuart: return In(t, 4);
        case Ease::OutQuart: return Out(t, 4);
        case Ease::InOutQuart: return InOut(t, 4);
        case Ease::InQuint: return In(t, 5);
        case Ease::OutQuint: return Out(t, 5);
        case Ease::InOutQuint: return InOut(t, 5);
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        // The offset 10.75 puts the sine at -1 when t = 1, so the curve arrives at 1.
        case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
        case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        case Ease::InOutElastic:
            // At t = 0.5 the sine is -1 in both branches, so each gives 0.5 and they join.
            return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                            : (std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
        // Dips below zero first: t = 0.5 gives about 0.338 - 0.425 = -0.088.
        case Ease::InBack: return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack: return 1 + c3 * Pow(t - 1, 3) + c1 * Pow(t - 1, 2);
        case Ease::InOutBack:
            return t < 0.5f ? (4 * t * t * ((c2 + 1) * 2 * t - c2)) / 2
                            : (Pow(2 * t - 2, 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return t;
}

Ease EaseFromCode(int code) {
    // Relies on the codes having no gaps; a curve added after InOutBounce needs this bound moved
    // and a name in the table.
    if (code >= static_cast<int>(Ease::Unset) && code <= static_cast<int>(Ease::InOutBounce))
        return static_cast<Ease>(code);
    Log::Error("Unknown easing code " + std::to_string(code) + ", using OutQuad");
    return DefaultEase;
}

std::string_view EaseName(Ease ease) {
    auto index = static_cast<std::size_t>(ease);
    // A negative value turns into a huge unsigned index, so one comparison covers both ends.
    return index < std::size(names) ? names[index] : std::string_view("Unknown");
}

}  // namespace engine
