#pragma once
// The standard easing curves. The values are the integer codes of the easing
// enumeration that stored animation settings use (linear 1, in-sine 2, ... in-back 26),
// so a stored code converts with `EaseFromCode`.

#include <string_view>

namespace engine {

enum class Ease {
    Unset = 0,  // the library default (OutQuad)
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
};

// The curve a tween gets when none is set.
inline constexpr Ease DefaultEase = Ease::OutQuad;
// Overshoot of the back curves.
inline constexpr float BackOvershoot = 1.70158f;

// The eased value of progress t in 0..1 (0 at 0 and 1 at 1 for every curve; back and
// elastic curves leave 0..1 in between).
float EaseValue(Ease ease, float t);

// The curve of a stored code; an unknown code logs an error and gives the default.
Ease EaseFromCode(int code);

// The curve's name as written here ("OutQuad"), for messages and tests.
std::string_view EaseName(Ease ease);

}  // namespace engine
