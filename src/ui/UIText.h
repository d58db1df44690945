#pragma once
// Small helpers the panels share: a localised text, a format text filled in, and the
// minutes-and-seconds forms of a time.

#include <string>
#include <string_view>
#include <vector>

namespace tripeaks {

class UIText {
public:
    // The current language's text of `key` (the key itself before any table is in).
    static std::string Get(std::string_view key);
    // The text of `key` used as a format string with `args` for {0}, {1}, ...
    static std::string Format(std::string_view key, const std::vector<std::string>& args);
    // "3:07" for 187 seconds: minutes unpadded, seconds two digits (negative as 0).
    static std::string MinutesSeconds(int seconds);
};

}  // namespace tripeaks
