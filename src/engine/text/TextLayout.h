#pragma once
// The laid-out form of a text: lines of runs, each run one font and one direction,
// placed in visual order from the left of the line. Produced by TextShaper.

#include <string>
#include <vector>

#include "engine/text/FontFace.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right, Auto };  // Auto: right for right-to-left paragraphs
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    int pixelSize = 32;          // font size in pixels
    float maxWidth = 0;          // wrap width in pixels; 0 or less: no wrapping
    float lineSpacing = 1;       // multiple of the font's line height
    HorizontalAlign align = HorizontalAlign::Auto;
    std::string language;        // BCP-47 code: picks the CJK face and line-break rules
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
    std::string utf8;        // the run's characters in logical order
    std::u32string codePoints;
    FontFace face = FontFace::Latin;
    bool rightToLeft = false;
    float x = 0;             // left edge in pixels from the line's left edge
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;  // visual order, left to right
    float x = 0;                // left edge after alignment, pixels from the box's left
    float y = 0;                // top, pixels from the box's top
    float width = 0;
    bool rightToLeft = false;   // its paragraph's direction
    std::u32string logical;     // the line's characters in logical order (for tests)
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;             // widest line
    float height = 0;            // total height with line spacing
    float lineHeight = 0;        // distance between baselines (before line spacing)
    float ascent = 0;            // baseline below a line's top
    float boxWidth = 0;          // the width lines were aligned in
    bool rightToLeft = false;    // the first paragraph's direction
};

}  // namespace engine
