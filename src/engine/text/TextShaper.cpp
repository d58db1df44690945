/*
 * Turns a UTF-8 string and a style into positioned runs, without drawing anything. The text
 * becomes UTF-16 first, and faces, bidi runs and line breaks all use code-unit indices into their
 * paragraph. Faces are assigned before wrapping because widths depend on them. Lines are filled in
 * logical order and put in visual order once cut, since reordering depends on where a line ends.
 * Alignment comes last, because without a wrap width the box is as wide as the widest line.
 */
#include "engine/text/TextShaper.h"

#include <SDL_ttf.h>
#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"

namespace engine {
namespace {

bool IsRightToLeftFace(FontFace face) { return face == FontFace::Arabic || face == FontFace::Hebrew; }

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// Picks the face for Han characters by language prefix, since the same code points are drawn
// differently by region. Languages with no match, such as "en" or an empty code, get the
// simplified Chinese face.
FontFace HanFace(const std::string& language) {
    if (StartsWith(language, "ja")) return FontFace::Japanese;
    if (StartsWith(language, "ko")) return FontFace::Korean;
    if (StartsWith(language, "zh-HK") || StartsWith(language, "zh-MO") || StartsWith(language, "zh-Hant-HK") ||
        StartsWith(language, "zh-Hant-MO"))
        return FontFace::ChineseHK;
    // Has to follow the test above: "zh-Hant" is also a prefix of "zh-Hant-HK" and would claim it
    // first.
    if (StartsWith(language, "zh-TW") || StartsWith(language, "zh-Hant")) return FontFace::ChineseTraditional;
    return FontFace::ChineseSimplified;
}

std::string Utf8(const icu::UnicodeString& text, int32_t start, int32_t end) {
    std::string out;
    text.tempSubStringBetween(start, end).toUTF8String(out);
    return out;
}

// Copies [start, end) by code point. A surrogate pair takes two UTF-16 units but yields one
// element, so the result can be shorter than the range.
std::u32string Utf32(const icu::UnicodeString& text, int32_t start, int32_t end) {
    std::u32string out;
    for (int32_t i = start; i < end;) {
        UChar32 c = text.char32At(i);
        out.push_back(static_cast<char32_t>(c));
        i += U16_LENGTH(c);
    }
    return out;
}

// One paragraph being laid out: its text, the face of every code unit, its bidi.
struct Paragraph {
    icu::UnicodeString text;
    // Filled by Layout before any measuring; a run is a stretch of equal values here.
    std::vector<FontFace> faces;  // per UTF-16 code unit
    bool rightToLeft = false;
};

}  // namespace

FontFace TextShaper::FaceForScript(int code, const std::string& language) const {
    switch (static_cast<UScriptCode>(code)) {
        case USCRIPT_ARABIC: return FontFace::Arabic;
        case USCRIPT_HEBREW: return FontFace::Hebrew;
        case USCRIPT_THAI: return FontFace::Thai;
        case USCRIPT_DEVANAGARI: return FontFace::Devanagari;
        case USCRIPT_HAN: return HanFace(language);
        case USCRIPT_HIRAGANA:
        case USCRIPT_KATAKANA:
        case USCRIPT_KATAKANA_OR_HIRAGANA: {
            FontFace han = HanFace(language);
            // HanFace answers simplified Chinese for unrelated languages too, so kana needs this
            // extra test: with "en" it goes to the Japanese face, with "zh-CN" it stays with the
            // Chinese one, and with "ko" it takes the Korean one.
            return han == FontFace::ChineseSimplified && !StartsWith(language, "zh") ? FontFace::Japanese : han;
        }
        case USCRIPT_HANGUL: return FontFace::Korean;
        case USCRIPT_BOPOMOFO: return FontFace::ChineseTraditional;
        default: return FontFace::Latin;
    }
}

const char* TextShaper::ScriptTag(FontFace face) {
    switch (face) {
        case FontFace::Latin: return "Latn";
        case FontFace::Arabic: return "Arab";
        case FontFace::Hebrew: return "Hebr";
        case FontFace::Thai: return "Thai";
        case FontFace::Devanagari: return "Deva";
        case FontFace::Japanese:
        case FontFace::Korean:
        case FontFace::ChineseSimplified:
        case FontFace::ChineseTraditional:
        case FontFace::ChineseHK: return "Hani";
    }
    return "Zyyy";
}

// A font object keeps its direction and script until they are set again, so this has to run right
// before each measuring or drawing of a run, or the settings of an earlier run would apply.
void TextShaper::PrepareFont(void* ttfFont, const TextRun& run) {
    auto* font = static_cast<TTF_Font*>(ttfFont);
    TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    // Digits and signs kept left-to-right inside Arabic or Hebrew are common script.
    const char* tag = IsRightToLeftFace(run.face) != run.rightToLeft ? "Zyyy" : ScriptTag(run.face);
    // ScriptTag groups Korean with the Han faces; hangul needs its own tag, so this overrides the
    // choice above.
    if (run.face == FontFace::Korean) tag = "Hang";
    TTF_SetFontScriptName(font, tag);
}

// Width of a run in whole pixels. An empty run, a missing font or a failed measurement gives 0, so
// such a run takes no room and layout goes on.
float TextShaper::Measure(const TextRun& run, int pixelSize) {
    if (run.utf8.empty()) return 0;
    TTF_Font* font = fonts_.Get(run.face, pixelSize);
    if (!font) return 0;
    PrepareFont(font, run);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, run.utf8.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

TextLayout TextShaper::Layout(std::string_view utf8, const TextStyle& style) {
    TextLayout layout;
    const int px = std::max(1, style.pixelSize);
    icu::UnicodeString all = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));

    // Paragraphs at line feeds (a CR before it is dropped).
    std::vector<Paragraph> paragraphs;
    int32_t start = 0;
    // Runs one step past the last unit so that the text after the final line feed is stored too.
    // "a\r\nb" gives "a" and "b", "a\n" gives "a" and an empty paragraph, and an empty text gives
    // one empty paragraph.
    for (int32_t i = 0; i <= all.length(); ++i) {
        if (i == all.length() || all[i] == u'\n') {
            int32_t end = i;
            if (end > start && all[end - 1] == u'\r') --end;
            paragraphs.push_back({icu::UnicodeString(all, start, end - start), {}, false});
            start = i + 1;
        }
    }

    // Faces: each code point takes its script's face; common and inherited characters
    // (digits, spaces, punctuation, marks) go with the text around them when that face
    // has them, else with the Latin face.
    std::vector<FontFace> used;
    for (Paragraph& p : paragraphs) {
        const int32_t n = p.text.length();
        p.faces.assign(static_cast<std::size_t>(n), FontFace::Latin);
        // Holds a face at the first unit of each character with a script of its own; -1 marks
        // neutral characters and second halves of surrogate pairs.
        std::vector<int> strong(static_cast<std::size_t>(n), -1);
        for (int32_t i = 0; i < n;) {
            UChar32 c = p.text.char32At(i);
            UErrorCode err = U_ZERO_ERROR;
            UScriptCode script = uscript_getScript(c, &err);
            if (script != USCRIPT_COMMON && script != USCRIPT_INHERITED && U_SUCCESS(err))
                strong[static_cast<std::size_t>(i)] = static_cast<int>(FaceForScript(script, style.language));
            i += U16_LENGTH(c);
        }
        // Neutral characters before the first strong one borrow its face, so an opening bracket
        // before Arabic text tries the Arabic face. A paragraph with no strong character starts
        // with Latin.
        int current = -1;
        for (int32_t i = 0; i < n && current < 0; ++i) current = strong[static_cast<std::size_t>(i)];
        if (current < 0) current = static_cast<int>(FontFace::Latin);
        for (int32_t i = 0; i < n;) {
            UChar32 c = p.text.char32At(i);
            int len = U16_LENGTH(c);
            FontFace face;
            if (strong[static_cast<std::size_t>(i)] >= 0) {
                current = strong[static_cast<std::size_t>(i)];
                face = static_cast<FontFace>(current);
            } else {
                face = static_cast<FontFace>(current);
                // Changes the face of this character alone; current stays as it was, so the next
                // neutral character tries the surrounding face again.
                if (!fonts_.Provides(face, static_cast<char32_t>(c))) face = FontFace::Latin;
            }
            // Strong characters are checked here as well. If the CJK face lacks the character too,
            // the face chosen so far is kept.
            if (!fonts_.Provides(face, static_cast<char32_t>(c))) {
                // Symbols only the CJK faces carry (full-width forms, ideographic space).
                FontFace cjk = HanFace(style.language);
                if (fonts_.Provides(cjk, static_cast<char32_t>(c))) face = cjk;
            }
            // Both halves of a surrogate pair get the same face, so splitting by face cannot cut
            // through a character.
            for (int k = 0; k < len; ++k) p.faces[static_cast<std::size_t>(i + k)] = face;
            if (std::find(used.begin(), used.end(), face) == used.end()) used.push_back(face);
            i += len;
        }
    }
    // Reached when all paragraphs are empty; blank text still needs a font to take its line height
    // from.
    if (used.empty()) used.push_back(FontFace::Latin);

    // Line metrics: the tallest face used sets the line height and the baseline.
    float ascent = 0, descent = 0, skip = 0;
    for (FontFace face : used) {
        if (TTF_Font* font = fonts_.Get(face, px)) {
            ascent = std::max(ascent, static_cast<float>(TTF_FontAscent(font)));
            descent = std::max(descent, static_cast<float>(-TTF_FontDescent(font)));
            skip = std::max(skip, static_cast<float>(TTF_FontLineSkip(font)));
        }
    }
    layout.ascent = ascent;
    // Ascent and descent may come from different faces, so their sum can exceed each face's own
    // line skip. With 30 and 8 (skip 38) next to 26 and 12 (skip 40), the height is max(40, 30 +
    // 12) = 42.
    layout.lineHeight = std::max(skip, ascent + descent);

    std::string locale = style.language.empty() ? "en" : style.language;
    std::replace(locale.begin(), locale.end(), '-', '_');
    UErrorCode err = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(icu::BreakIterator::createLineInstance(icu::Locale(locale.c_str()), err));
    // Without this iterator each paragraph stays on one line; without the character iterator
    // below, overlong words are left whole.
    if (U_FAILURE(err)) breaks.reset();
    err = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale(locale.c_str()), err));
    if (U_FAILURE(err)) characters.reset();

    auto makeRun = [&](const Paragraph& p, int32_t a, int32_t b, bool rtl) {
        TextRun run;
        run.utf8 = Utf8(p.text, a, b);
        run.codePoints = Utf32(p.text, a, b);
        // Reads the face at a only, so the range must be non-empty and of one face; the callers
        // split by face first.
        run.face = p.faces[static_cast<std::size_t>(a)];
        run.rightToLeft = rtl;
        return run;
    };
    // Logical width of [a, b): the sum of its face runs.
    auto widthOf = [&](const Paragraph& p, int32_t a, int32_t b) {
        float w = 0;
        for (int32_t i = a; i < b;) {
            int32_t j = i + 1;
            while (j < b && p.faces[static_cast<std::size_t>(j)] == p.faces[static_cast<std::size_t>(i)]) ++j;
            // Direction is inferred from the face because visual runs don't exist until a line is
            // cut. This width only steers wrapping; the placed runs are measured again with their
            // bidi direction.
            TextRun run = makeRun(p, i, j, IsRightToLeftFace(p.faces[static_cast<std::size_t>(i)]));
            w += Measure(run, px);
            i = j;
        }
        return w;
    };
    // Gives the end of [a, b) without trailing white space, or a if nothing else is there. ICU
    // doesn't count no-break spaces as white space here, so they keep their width.
    auto trimEnd = [](const icu::UnicodeString& text, int32_t a, int32_t b) {
        while (b > a && u_isWhitespace(text.char32At(b - 1))) --b;
        return b;
    };

    bool first = true;
    for (Paragraph& p : paragraphs) {
        const int32_t n = p.text.length();
        UBiDi* bidi = ubidi_open();
        UErrorCode bidiErr = U_ZERO_ERROR;
        // ICU keeps a pointer to this text instead of copying it, so p.text must stay unchanged
        // until ubidi_close. The first strong character sets the direction, left-to-right if there
        // is none; an odd level means right-to-left.
        ubidi_setPara(bidi, p.text.getBuffer(), n, UBIDI_DEFAULT_LTR, nullptr, &bidiErr);
        p.rightToLeft = U_SUCCESS(bidiErr) && (ubidi_getParaLevel(bidi) & 1) != 0;
        if (first) layout.rightToLeft = p.rightToLeft;
        first = false;

        // Break opportunities, then lines filled greedily up to the width.
        std::vector<std::pair<int32_t, int32_t>> lines;
        // An empty paragraph still yields a line, so blank lines take up height.
        if (n == 0) {
            lines.emplace_back(0, 0);
        } else if (style.maxWidth <= 0 || !breaks) {
            lines.emplace_back(0, n);
        } else {
            breaks->setText(p.text);
            int32_t lineStart = 0, lineEnd = 0;
            float lineWidth = 0;  // width of [lineStart, lineEnd) with trailing spaces
            // Each step tries to add the segment [lineEnd, pos) to the open line [lineStart,
            // lineEnd), ignoring the segment's trailing spaces. With a width of 100, words of 40
            // and spaces of 10, "aaa bbb ccc" reaches 40, then 50 + 40 = 90, then 100 + 40 = 140,
            // so the third word starts a new line.
            for (int32_t pos = breaks->next(); pos != icu::BreakIterator::DONE; pos = breaks->next()) {
                int32_t segEnd = trimEnd(p.text, lineEnd, pos);
                float visible = lineWidth + widthOf(p, lineEnd, segEnd);
                // The first test keeps an empty line from being stored when the segment that
                // doesn't fit is the first on its line.
                if (lineEnd > lineStart && visible > style.maxWidth) {
                    lines.emplace_back(lineStart, lineEnd);
                    lineStart = lineEnd;
                    lineWidth = 0;
                    visible = widthOf(p, lineStart, segEnd);
                }
                if (lineEnd == lineStart && visible > style.maxWidth && characters) {
                    // A word wider than the box on its own: broken between characters.
                    characters->setText(p.text);
                    // cut is where the open piece starts and fit the last boundary accepted. With
                    // a box of 30 and five characters of 12, the third would reach 36, so [0, 2)
                    // is stored, then [2, 4), and the fifth stays open.
                    int32_t cut = lineStart, fit = lineStart;
                    for (int32_t q = characters->following(lineStart); q != icu::BreakIterator::DONE && q <= segEnd;
                         q = characters->next()) {
                        // Requiring fit > cut puts at least one character on each line, even if it
                        // is wider than the box.
                        if (fit > cut && widthOf(p, cut, q) > style.maxWidth) {
                            lines.emplace_back(cut, fit);
                            cut = fit;
                        }
                        fit = q;
                    }
                    // The remainder becomes the open line, so following words can still join it.
                    // Moving lineEnd back to cut makes the addition below measure it from there.
                    lineStart = lineEnd = cut;
                    lineWidth = 0;
                }
                lineWidth += widthOf(p, lineEnd, pos);
                lineEnd = pos;
            }
            // The loop stores a line only when another one begins, so the last is still open here.
            lines.emplace_back(lineStart, n);
        }

        for (auto [a, b] : lines) {
            TextLine line;
            line.rightToLeft = p.rightToLeft;
            // Trailing spaces are left out of runs and width so that right alignment puts the last
            // visible character at the edge; logical keeps them.
            int32_t end = trimEnd(p.text, a, b);
            line.logical = Utf32(p.text, a, b);
            if (end > a) {
                UBiDi* lineBidi = ubidi_openSized(end - a, 0, &bidiErr);
                // Takes the levels resolved for the whole paragraph, so a wrapped line keeps the
                // direction of its context. The line object depends on bidi and is closed before
                // it.
                ubidi_setLine(bidi, a, end, lineBidi, &bidiErr);
                int32_t count = U_SUCCESS(bidiErr) ? ubidi_countRuns(lineBidi, &bidiErr) : 0;
                float x = 0;
                for (int32_t r = 0; r < count; ++r) {
                    int32_t runStart = 0, runLength = 0;
                    UBiDiDirection dir = ubidi_getVisualRun(lineBidi, r, &runStart, &runLength);
                    bool rtl = dir == UBIDI_RTL;
                    // Visual runs come left to right, but their start is a logical offset within
                    // the line: with a = 8, start 3 and length 2 cover [11, 13) of the paragraph.
                    int32_t s = a + runStart, e = s + runLength;
                    // Split the bidi run by face; a right-to-left run shows its pieces reversed.
                    std::vector<TextRun> pieces;
                    for (int32_t i = s; i < e;) {
                        int32_t j = i + 1;
                        while (j < e && p.faces[static_cast<std::size_t>(j)] == p.faces[static_cast<std::size_t>(i)]) ++j;
                        pieces.push_back(makeRun(p, i, j, rtl));
                        i = j;
                    }
                    // The pieces were collected in logical order, and in a right-to-left run the
                    // first one belongs rightmost.
                    if (rtl) std::reverse(pieces.begin(), pieces.end());
                    for (TextRun& piece : pieces) {
                        piece.width = Measure(piece, px);
                        piece.x = x;
                        x += piece.width;
                        line.runs.push_back(std::move(piece));
                    }
                }
                line.width = x;
                ubidi_close(lineBidi);
            }
            layout.width = std::max(layout.width, line.width);
            layout.lines.push_back(std::move(line));
        }
        ubidi_close(bidi);
    }

    layout.boxWidth = style.maxWidth > 0 ? style.maxWidth : layout.width;
    float step = layout.lineHeight * style.lineSpacing;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        TextLine& line = layout.lines[i];
        line.y = static_cast<float>(i) * step;
        HorizontalAlign align = style.align;
        if (align == HorizontalAlign::Auto) align = line.rightToLeft ? HorizontalAlign::Right : HorizontalAlign::Left;
        // In a box of 200 a line of 120 leaves 80, so it starts at 40 when centred and at 80 when
        // right-aligned.
        float room = layout.boxWidth - line.width;
        line.x = align == HorizontalAlign::Left ? 0 : align == HorizontalAlign::Center ? room * 0.5f : room;
    }
    // The last line counts its plain height, without extra spacing below it. Three lines of height
    // 40 at spacing 1.5 have tops at 0, 60 and 120, giving 40 + 2 * 60 = 160.
    layout.height = layout.lines.empty()
                        ? 0
                        : layout.lineHeight + static_cast<float>(layout.lines.size() - 1) * step;
    return layout;
}

}  // namespace engine
