/*
 * Collects code points from JSON text and writes them as merged ranges. AddJsonFile parses the
 * file, AddStrings walks the parsed value, and AddUtf8 decodes each string or key into points_.
 * ToUnicodesFile depends on points_ being an ordered set, which drops duplicates and puts
 * consecutive code points side by side. A call that fails leaves in the set what it had added
 * before.
 */
#include "CharacterSet.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

namespace tripeaks::fontsubset {

namespace {

// Goes down through nested objects and arrays. Numbers, booleans and null add nothing and count as
// success.
bool AddStrings(CharacterSet& set, const nlohmann::json& value) {
    bool ok = true;
    if (value.is_string()) {
        ok = set.AddUtf8(value.get_ref<const std::string&>());
    } else if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            // The call comes before && ok so that one bad string does not keep the rest from being
            // added.
            ok = set.AddUtf8(key) && ok;
            ok = AddStrings(set, item) && ok;
        }
    } else if (value.is_array()) {
        for (const auto& item : value) {
            ok = AddStrings(set, item) && ok;
        }
    }
    return ok;
}

std::string Hex(char32_t c) {
    char buffer[16];
    // At least four digits, more when needed: U+0041, U+1F600. The longest result, eight digits,
    // fits the buffer.
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

}  // namespace

bool CharacterSet::AddJsonFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        text.erase(0, 3);
    }
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value
    // and leads to the line-by-line reading below.
    const nlohmann::json whole = nlohmann::json::parse(text, nullptr, false);
    if (!whole.is_discarded()) {
        if (!AddStrings(*this, whole)) {
            error = file.string() + ": text is not valid UTF-8";
            return false;
        }
        return true;
    }
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // getline removes only the line feed. Without this, an empty line of a CRLF file would
        // fail the blank test below and be reported as bad JSON.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.find_first_not_of(" \t") == std::string::npos) {
            continue;
        }
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_discarded()) {
            error = file.string() + ":" + std::to_string(number) + ": not a JSON value";
            return false;
        }
        if (!AddStrings(*this, entry)) {
            error = file.string() + ":" + std::to_string(number) + ": text is not valid UTF-8";
            return false;
        }
    }
    return true;
}

bool CharacterSet::AddUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            c = lead & 0x1F;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            c = lead & 0x0F;
            extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            c = lead & 0x07;
            extra = 3;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0) {
            return false;  // a sequence cut short at the end
        }
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            // Each following byte adds six bits: C3 A9 starts as 3, then (3 << 6) | 0x29 gives
            // 0xE9.
            c = (c << 6) | (next & 0x3F);
        }
        i += static_cast<std::size_t>(extra) + 1;
        // Control characters and line breaks have no glyphs to keep.
        if (c >= 0x20 && c != 0x7F) {
            points_.insert(c);
        }
    }
    return true;
}

void CharacterSet::AddRange(char32_t first, char32_t last) {
    for (char32_t c = first; c <= last; ++c) {
        points_.insert(c);
    }
}

std::string CharacterSet::ToUnicodesFile() const {
    std::string out;
    auto it = points_.begin();
    while (it != points_.end()) {
        const char32_t first = *it;
        char32_t last = first;
        // Extends the run while the next point is exactly one higher: 41, 42, 43, 45 become
        // U+0041-0043 and U+0045.
        while (std::next(it) != points_.end() && *std::next(it) == last + 1) {
            ++it;
            last = *it;
        }
        out += Hex(first);
        if (last != first) {
            out += '-';
            // Copies from position 2, since the end of a range is written without its \"U+\".
            out.append(Hex(last), 2);
        }
        out += '\n';
        ++it;
    }
    return out;
}

}  // namespace tripeaks::fontsubset
