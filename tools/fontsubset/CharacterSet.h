#pragma once
// The set of Unicode code points met in text files: every string (keys and values) of
// JSON documents or of line-per-entry JSON files, plus fixed ranges always kept.

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace tripeaks::fontsubset {

class CharacterSet {
public:
    // Adds the characters of every string in `file`: one JSON document, or (when the
    // whole does not parse) one JSON value per line, after an optional UTF-8 byte-order
    // mark. False with `error` naming the file and line when a line is not JSON.
    bool AddJsonFile(const std::filesystem::path& file, std::string& error);
    // Adds the code points of UTF-8 text; false when it is not valid UTF-8.
    bool AddUtf8(std::string_view text);
    // Adds first..last inclusive.
    void AddRange(char32_t first, char32_t last);

    const std::set<char32_t>& Points() const { return points_; }
    // pyftsubset --unicodes-file format: one "U+XXXX" per line, ranges merged.
    std::string ToUnicodesFile() const;

private:
    std::set<char32_t> points_;
};

}  // namespace tripeaks::fontsubset
