#include "presentation/LanguageTable.h"

#include <nlohmann/json.hpp>

namespace tripeaks {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace

LanguageTable LanguageTable::Parse(std::string_view bytes) {
    LanguageTable table;
    // The mark is skipped only when it is there: skipping three bytes blindly would
    // cut into the first entry of a file saved without it.
    if (bytes.substr(0, byteOrderMark.size()) == byteOrderMark) {
        bytes.remove_prefix(byteOrderMark.size());
    } else {
        table.problems.push_back({1, "no byte-order mark"});
    }

    std::size_t lineNumber = 0;
    while (!bytes.empty()) {
        ++lineNumber;
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) {
            if (!IsBlank(bytes)) table.problems.push_back({lineNumber, "last line has no line feed"});
            break;
        }
        const std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        if (IsBlank(line)) continue;

        // Without exceptions: a malformed line (also one with ill-formed UTF-8 inside a
        // string) yields a discarded value.
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_discarded() || !entry.is_object()) {
            table.problems.push_back({lineNumber, "not a JSON object"});
            continue;
        }
        const auto key = entry.find("key");
        const auto value = entry.find("value");
        if (key == entry.end() || !key->is_string()) {
            table.problems.push_back({lineNumber, "no string member \"key\""});
            continue;
        }
        if (value == entry.end() || !value->is_string()) {
            table.problems.push_back({lineNumber, "no string member \"value\""});
            continue;
        }
        auto [slot, inserted] = table.entries.insert_or_assign(key->get<std::string>(), value->get<std::string>());
        if (!inserted) table.problems.push_back({lineNumber, "repeated key " + slot->first});
    }
    return table;
}

}  // namespace tripeaks
