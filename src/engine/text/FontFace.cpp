/*
 * Turns a font face value into a fixed name. The views point at string literals, so they stay
 * valid for the whole run and callers need not copy them.
 */
#include "engine/text/FontFace.h"

namespace engine {

std::string_view FontFaceName(FontFace face) {
    switch (face) {
        case FontFace::Latin: return "Latin";
        case FontFace::Arabic: return "Arabic";
        case FontFace::Hebrew: return "Hebrew";
        case FontFace::Thai: return "Thai";
        case FontFace::Devanagari: return "Devanagari";
        case FontFace::Japanese: return "Japanese";
        case FontFace::Korean: return "Korean";
        case FontFace::ChineseSimplified: return "ChineseSimplified";
        case FontFace::ChineseTraditional: return "ChineseTraditional";
        case FontFace::ChineseHK: return "ChineseHK";
    }
    // Reached only by a value outside the enum, such as a bad cast.
    return "Unknown";
}

}  // namespace engine
