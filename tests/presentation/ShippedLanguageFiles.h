#pragma once
// The shipped language tables and the built fonts, as the table, glyph, fit and screen
// tests read them.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace shippedlanguage {

inline const std::filesystem::path& LanguageFolder() {
    static const std::filesystem::path folder = std::filesystem::path(TRIPEAKS_SOURCE_DIR) / "assets" / "Language";
    return folder;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The member names of the tables in assets/Language, sorted.
inline std::vector<std::string> ShippedTables() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(LanguageFolder())) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The built streaming assets when the content build has made the fonts (the CJK faces
// there are subset to the tables' characters), else empty: the system's Noto fonts.
inline std::filesystem::path BuiltFontAssets() {
    const std::filesystem::path built = std::filesystem::path(TRIPEAKS_BINARY_DIR) / "assets";
    return std::filesystem::exists(built / "Bundle" / "panelres" / "Fonts") ? built : std::filesystem::path();
}

}  // namespace shippedlanguage
