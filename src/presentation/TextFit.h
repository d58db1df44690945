#pragma once
// The line-start rule for Chinese and Japanese wrapping: full-width punctuation (and a
// few ASCII signs) must not begin a line, so the character before it moves down with it.
// The rule works on the text and the laid-out lines of a text control; each pass fixes
// the first offending line, and the control lays the changed text out again for the next.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tripeaks {

class TextFit {
public:
    // The characters that may not begin a wrapped line: ！？，。《》）：“‘、；+-.
    static constexpr std::u32string_view markList = U"！？，。《》）：“‘、；+-.";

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
};

}  // namespace tripeaks
