#include "presentation/TextFit.h"

#include <unicode/utf8.h>

namespace tripeaks {

bool TextFit::IsLineStartMark(char32_t c) {
    return markList.find(c) != std::u32string_view::npos;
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
        U8_BACK_1(bytes, 0, before);
        const auto previousStart = static_cast<std::size_t>(before);
        if (previousStart <= lineStarts[line - 1]) continue;  // it already begins its line
        if (text[previousStart] == '\n') continue;

        std::string fixed(text);
        fixed.insert(previousStart, 1, '\n');
        return fixed;
    }
    return std::nullopt;
}

}  // namespace tripeaks
