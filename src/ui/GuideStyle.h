#pragma once
// The one look of the game's paging guides (the rules and the daily challenge): page
// dots on a dark pill, the current one white and the others light grey (both at least
// 4.5:1 against the pill), arrow buttons that dim when they lead nowhere.

#include "engine/core/Math.h"

namespace tripeaks {

struct GuideStyle {
    static constexpr engine::Color kCurrentDot{1, 1, 1, 1};
    static constexpr engine::Color kOtherDot{0.761f, 0.784f, 0.816f, 1};  // #C2C8D0
};

}  // namespace tripeaks
