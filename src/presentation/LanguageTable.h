#pragma once
// A language table as shipped: UTF-8 text that begins with the byte-order mark, then one
// compact JSON object {"key": ..., "value": ...} per line, each line ended by a line
// feed. The text after the last line feed is not an entry (a last entry without its line
// feed is therefore lost); parsing reports that, like every other fault of the file,
// instead of guessing.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tripeaks {

// One fault found while parsing; `line` counts from 1.
struct LanguageTableProblem {
    std::size_t line = 0;
    std::string reason;
};

class LanguageTable {
public:
    // Parses the bytes of a table file. Lines that are not an object with the string
    // members "key" and "value" are left out and reported; blank lines are ignored; a
    // later entry of a key replaces the earlier one and is reported. Never throws.
    static LanguageTable Parse(std::string_view bytes);

    // Key to text, for every well-formed entry.
    std::unordered_map<std::string, std::string> entries;
    // The faults of the file, in line order; empty for a well-formed table.
    std::vector<LanguageTableProblem> problems;
};

}  // namespace tripeaks
