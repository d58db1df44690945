#pragma once
// Text helpers the interface uses: "{0} {1}" placeholders and the "00" number format.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextFormat {
public:
    // Replaces {0}, {1}, ... by the arguments; "{{" and "}}" stand for braces; a
    // placeholder with no argument is kept as written.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& args);
    // A number in a custom format of zeros and an optional fraction: "00" pads to two
    // digits (7 -> "07"), "0.0" keeps one decimal; the sign goes in front.
    static std::string Number(double value, std::string_view format);
};

}  // namespace engine
