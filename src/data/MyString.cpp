/*
 * Joins text pieces in one pass and expands numbered placeholders such as "{0}" or "{1,-8}" in a
 * format text. The expansion walks the format byte by byte, copying literals, and hands the text
 * between a pair of braces to a strict integer parser for the index and the optional width. The
 * first item that does not parse abandons the partly built result and returns the format text
 * unchanged, so a caller still has something to show.
 */
#include "data/MyString.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cstdlib>

namespace tripeaks {

// Adds up the sizes first so the appends fit in the space reserved once; an empty list gives an
// empty text.
std::string MyString::Format(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (std::string_view part : parts) size += part.size();
    std::string text;
    text.reserve(size);
    for (std::string_view part : parts) text += part;
    return text;
}

namespace {

// Parses a decimal integer covering all of `text` (an optional leading minus).
bool ParseWhole(std::string_view text, int& value) {
    // from_chars takes no leading space or plus sign and reports overflow through ec. Requiring
    // ptr == end also refuses trailing characters, so "3x" and "0:N2" fail instead of being read
    // as 3 and 0.
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

constexpr int kMaxWidth = 1024;

}  // namespace

std::string MyString::AppendFormat(std::string_view format, const std::vector<std::string>& args) {
    std::string text;
    text.reserve(format.size());
    auto malformed = [&] {
        engine::Log::Error("The format text is malformed");
        return std::string(format);
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                text += '}';
                ++i;
                continue;
            }
            return malformed();
        }
        if (c != '{') {
            text += c;
            continue;
        }
        // The doubled brace has to be recognised before the search for a closing one, or "{{0}"
        // would be taken as an item with the text "{0".
        if (i + 1 < format.size() && format[i + 1] == '{') {
            text += '{';
            ++i;
            continue;
        }
        std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) return malformed();
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view indexText = item;
        int width = 0;
        if (std::size_t comma = item.find(','); comma != std::string_view::npos) {
            indexText = item.substr(0, comma);
            // Bounded so a stored format cannot ask for a huge padding.
            if (!ParseWhole(item.substr(comma + 1), width) || width < -kMaxWidth || width > kMaxWidth)
                return malformed();
        }
        int index = 0;
        if (!ParseWhole(indexText, index) || index < 0 || static_cast<std::size_t>(index) >= args.size())
            return malformed();
        const std::string& arg = args[static_cast<std::size_t>(index)];
        // The range check above keeps abs() away from the lowest int, whose absolute value does
        // not fit. With "{0,5}" and "ab", columns is 5 and pad is 3, giving "   ab"; "{0,-5}" puts
        // the three spaces after it. An argument longer than the width is never cut.
        std::size_t columns = static_cast<std::size_t>(std::abs(width));
        std::size_t pad = columns > arg.size() ? columns - arg.size() : 0;
        if (width > 0) text.append(pad, ' ');
        text += arg;
        if (width < 0) text.append(pad, ' ');
        // Moves to the closing brace; the loop's own increment then steps past it.
        i = close;
    }
    return text;
}

}  // namespace tripeaks
