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
    ChineseTraditional,
};

inline constexpr int FontFaceCount = 9;

// A short name for logs and tests ("Latin", "Arabic", ...).
std::string_view FontFaceName(FontFace face);

}  // namespace engine
