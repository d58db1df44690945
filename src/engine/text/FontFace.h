#pragma once
// The font faces the text layout picks from, one per group of scripts. The CJK faces
// are chosen by language, since the same Han character is drawn differently in each.

#include <string_view>

namespace engine {

enum class FontFace {
    Latin,       // Latin, Greek, Cyrillic and the common symbols
    Arabic,
    Hebrew,
    Thai,
    Devanagari,
    Japanese,
    Korean,
    ChineseSimplified,
    ChineseTraditional,  // Taiwan's forms (and Traditional Chinese without a region)
    ChineseHK,           // Hong Kong's and Macao's forms
};

inline constexpr int FontFaceCount = 10;

// A short name for logs and tests ("Latin", "Arabic", ...).
std::string_view FontFaceName(FontFace face);

}  // namespace engine
