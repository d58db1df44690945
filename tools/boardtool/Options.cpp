/*
 * Reads options by searching the argument list afresh on each call, with no state kept between
 * calls. Option and IntOption take the argument after a name as its value, while Positional relies
 * on the caller to say which options have values.
 */
#include <algorithm>
#include <charconv>
#include <cstdio>

#include "Commands.h"

namespace boardtool {

std::string Option(const Args& args, const std::string& name, const std::string& fallback) {
    // A name in last place has no value and gives the fallback; of repeated names the first
    // counts.
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == name) return args[i + 1];
    return fallback;
}

bool Flag(const Args& args, const std::string& name) {
    return std::find(args.begin(), args.end(), name) != args.end();
}

bool IntOption(const Args& args, const std::string& name, long long fallback, long long& value) {
    value = fallback;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name) continue;
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "%s needs a value\n", name.c_str());
            return false;
        }
        const std::string& text = args[i + 1];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be used up: \"12x\" stops at the x and is refused, as is a number
        // too large for long long.
        if (error != std::errc{} || end != text.data() + text.size()) {
            std::fprintf(stderr, "%s: not a number: %s\n", name.c_str(), text.c_str());
            return false;
        }
    }
    return true;
}

Args Positional(const Args& args, const std::vector<std::string>& valueOptions) {
    Args rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (std::find(valueOptions.begin(), valueOptions.end(), args[i]) != valueOptions.end()) {
            // Together with the loop's own step this passes over the option and its value.
            ++i;
            continue;
        }
        if (args[i].rfind("--", 0) == 0) continue;
        rest.push_back(args[i]);
    }
    return rest;
}

}  // namespace boardtool
