/*
 * Rewraps text so that listed punctuation does not begin a wrapped line, one correction per pass.
 * LateUpdate detects a changed text or width and starts Pass, which waits for the layout, turns
 * its lines into byte offsets with LineStarts and lets BreakBeforeMark insert a line feed. Setting
 * the corrected text is itself a change, so the next LateUpdate starts another pass; unchanged
 * text ends the cycle.
 */
#include "presentation/TextFit.h"

#include <unicode/utf8.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace tripeaks {

void TextFit::LateUpdate() {
    const float width = GetNode().Rect().size.x;
    if (GetText() == seenText_ && width == seenWidth_) return;
    seenText_ = GetText();
    seenWidth_ = width;
    // An older pass still waiting would otherwise overwrite the new text with its own when it
    // resumes.
    pass_.Stop();
    pass_ = engine::Engine::Instance().StartRoutine(Pass(seenText_), *this);
}

engine::Routine TextFit::Pass(std::string start) {
    MExplainText = std::move(start);
    SetText(MExplainText);
    co_await engine::WaitSeconds{0.001f};  // let the control lay the text out first
    MExpalinTextLine = LineStarts(MExplainText, Layout());
    if (auto fixed = BreakBeforeMark(MExplainText, MExpalinTextLine)) MExplainText = std::move(*fixed);
    SetText(MExplainText);
}

bool TextFit::IsLineStartMark(char32_t c) {
    return markList.find(c) != std::u32string_view::npos;
}

std::vector<std::size_t> TextFit::LineStarts(std::string_view text, const engine::TextLayout& layout) {
    // Code points of the text with the byte offset of each.
    std::u32string points;
    std::vector<std::size_t> offsets;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        offsets.push_back(static_cast<std::size_t>(i));
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        // Ill-formed bytes become one replacement character, which keeps `points` and `offsets` in
        // step.
        points.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
    }
    // The extra end offset lets an empty last line, whose index equals the number of code points,
    // be looked up.
    offsets.push_back(text.size());

    std::vector<std::size_t> starts{0};
    std::size_t from = 0;
    for (std::size_t line = 0; line < layout.lines.size(); ++line) {
        const std::u32string& logical = layout.lines[line].logical;
        // For "ab\ncd" the search stands at 2 after the first line, skips the line feed to 3 and
        // finds "cd" there, giving the starts 0 and 3.
        if (line > 0 && from < points.size() && points[from] == U'\n') ++from;  // the break itself
        const std::size_t at = logical.empty() ? from : points.find(logical, from);
        if (at == std::u32string::npos) return {0};
        if (line > 0) starts.push_back(offsets[at]);
        // Searching on from the end of this line keeps repeated text from matching an earlier
        // line.
        from = at + logical.size();
    }
    return starts;
}

std::optional<std::string> TextFit::BreakBeforeMark(std::string_view text,
                                                    std::span<const std::size_t> lineStarts) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (std::size_t line = 1; line < lineStarts.size(); ++line) {
        const std::size_t start = lineStarts[line];
        if (start == 0 || start >= text.size()) continue;
        if (text[start - 1] == '\n') continue;  // an explicit break, not a wrap

        int32_t next = static_cast<int32_t>(start);
        UChar32 first = 0;
        U8_NEXT(bytes, next, length, first);
        if (first < 0 || !IsLineStartMark(static_cast<char32_t>(first))) continue;

        int32_t before = static_cast<int32_t>(start);
        // Steps back one whole UTF-8 character. If three 3-byte characters fill a line and a mark
        // starts the next at byte 9, this gives 6, and the line feed goes in there.
        U8_BACK_1(bytes, 0, before);
        const auto previousStart = static_cast<std::size_t>(before);
        if (previousStart <= lineStarts[line - 1]) continue;  // it already begins its line
        if (text[previousStart] == '\n') continue;

        std::string fixed(text);
        fixed.insert(previousStart, 1, '\n');
        // The insertion shifts the text behind it, so the remaining line starts no longer hold and
        // later lines wait for a new layout.
        return fixed;
    }
    return std::nullopt;
}

}  // namespace tripeaks
