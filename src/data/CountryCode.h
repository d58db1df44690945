#pragma once
// The answer of the region service: {"countryCode": "US", ...}. The answer comes
// from the network, so it is read with limits and checked strictly.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tripeaks {

struct CountryCode {
    static constexpr std::size_t kMaxBytes = 16 * 1024;
    static constexpr int kMaxDepth = 8;

    std::string countryCode;

    // The answer when `body` is at most 16 KB, nests at most 8 deep, and is a JSON
    // object whose "countryCode" is a string of two ASCII letters; empty otherwise.
    static std::optional<CountryCode> FromJson(std::string_view body);
};

}  // namespace tripeaks
