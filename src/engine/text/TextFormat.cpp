/*
 * Fills numbered placeholders in a text pattern and writes numbers by a zero-and-hash format. Both
 * work on their arguments alone and keep no state. Format makes a single pass, so braces inside an
 * inserted argument are not expanded again.
 */
#include "engine/text/TextFormat.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string TextFormat::Format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // A doubled brace stands for one literal brace and is tested first, so "{{0}}" yields
        // "{0}" and not the argument.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            std::size_t close = pattern.find('}', i);
            std::string_view inside = close == std::string_view::npos ? std::string_view{} : pattern.substr(i + 1, close - i - 1);
            // At most five digits are accepted, which keeps an accepted index below 100000.
            bool digits = !inside.empty() && inside.size() < 6;
            std::size_t index = 0;
            for (char d : inside) {
                if (d < '0' || d > '9') digits = false;
                else index = index * 10 + static_cast<std::size_t>(d - '0');
            }
            // Otherwise the brace is copied as plain text, so "{7}" with two arguments stays as
            // written.
            if (digits && index < args.size()) {
                out += args[index];
                // The loop's own increment then steps past the closing brace.
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string TextFormat::Number(double value, std::string_view format) {
    std::size_t dot = format.find('.');
    std::string_view whole = format.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : format.substr(dot + 1);
    int minDigits = 0;
    for (char c : whole) minDigits += c == '0';
    int decimals = 0;
    for (char c : fraction) decimals += (c == '0' || c == '#');
    if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    bool negative = value < 0;
    char buffer[64];
    // Formats the absolute value, so zero padding never lands in front of a minus sign. With
    // "00.00", 3.14159 becomes "3.14" and then "03.14".
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(value));
    std::string digits = buffer;
    std::size_t point = digits.find('.');
    std::size_t intLength = point == std::string::npos ? digits.size() : point;
    if (static_cast<int>(intLength) < minDigits) digits.insert(0, static_cast<std::size_t>(minDigits) - intLength, '0');
    // "0" as a whole part of a zero-padded format with no whole digits: ".5" for "#.0".
    if (minDigits == 0 && digits.rfind("0.", 0) == 0) digits.erase(0, 1);
    // A negative value that rounds to zero loses its sign: -0.04 with "0.0" gives "0.0".
    bool zero = digits.find_first_not_of("0.") == std::string::npos;
    return (negative && !zero ? "-" : "") + digits;
}

}  // namespace engine
