#pragma once
// A text control for Chinese and Japanese wrapping that keeps full-width punctuation (and
// a few ASCII signs) from beginning a line: the character before such a mark moves down
// with it. Each time the text or the width changes, a pass lays the text out, fixes the
// first offending line and sets the result, which starts the next pass, until no line
// needs fixing.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace tripeaks {

class TextFit : public engine::Text {
public:
    using Text::Text;

    // The characters that may not begin a wrapped line: ！？，。《》）：“‘、；+-.
    static constexpr std::u32string_view markList = U"！？，。《》）：“‘、；+-.";

    // Notices a new text or width and starts a pass with the text of this moment.
    void LateUpdate() override;

    // Whether `c` is one of `markList`.
    static bool IsLineStartMark(char32_t c);

    // One pass of the rule. `text` is UTF-8; `lineStarts` are the byte offsets at which
    // the laid-out lines begin, in order (the first is 0). Returns the text with a line
    // feed inserted before the character that precedes the first wrapped line's leading
    // mark, or none when no line needs it. Lines after an explicit line feed, and marks
    // whose preceding character already begins its line, are left alone: moving would
    // not help there and would only add empty lines pass after pass.
    static std::optional<std::string> BreakBeforeMark(std::string_view text,
                                                      std::span<const std::size_t> lineStarts);

    // The byte offsets in `text` at which the lines of `layout` (a layout of `text`)
    // begin; only the first when the lines cannot be found in the text.
    static std::vector<std::size_t> LineStarts(std::string_view text, const engine::TextLayout& layout);

private:
    engine::Routine Pass(std::string start);

    std::string MExplainText;                 // the text of the running pass
    std::vector<std::size_t> MExpalinTextLine;  // where its laid-out lines begin
    std::string seenText_;
    float seenWidth_ = -1;
    engine::RoutineHandle pass_;
};

}  // namespace tripeaks
