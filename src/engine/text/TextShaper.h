#pragma once
// Lays out a text on SDL_ttf, which shapes each run with HarfBuzz but knows neither
// bidirectional order, font fallback nor line breaking outside spaces. Here a text is
// split into paragraphs, bidirectional runs (ICU's bidi) and script runs; each run
// gets its Noto face and its direction and script before it is measured; lines break
// where ICU's line-break iterator allows (so Thai and CJK wrap without spaces); lines
// are aligned (right for right-to-left paragraphs by default).

#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"

namespace engine {

class FontLibrary;

class TextShaper {
public:
    explicit TextShaper(FontLibrary& fonts) : fonts_(fonts) {}

    TextLayout Layout(std::string_view utf8, const TextStyle& style);
    // The face chosen for a code point of a given script context (for tests and tools).
    FontFace FaceForScript(int uscriptCode, const std::string& language) const;
    // Sets the run's direction and script on its font (before measuring or drawing).
    static void PrepareFont(void* ttfFont, const TextRun& run);
    // The ISO 15924 tag SDL_ttf takes for the run's script ("Latn", "Arab", ...).
    static const char* ScriptTag(FontFace face);

private:
    float Measure(const TextRun& run, int pixelSize);

    FontLibrary& fonts_;
};

}  // namespace engine
