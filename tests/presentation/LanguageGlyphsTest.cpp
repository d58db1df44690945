// Every text of every shipped table can be drawn: the face the layout picks for each run
// has a glyph for each of its characters. Fonts come from the built streaming assets
// (the CJK faces there are subset to the tables' characters) or, before the assets are
// built, from the system's Noto fonts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/text/TextSystem.h"
#include "presentation/LanguageTable.h"
#include "presentation/MySystemLanguage.h"
#include "ShippedLanguageFiles.h"

namespace {

namespace fs = std::filesystem;
using shippedlanguage::ReadFile;
using shippedlanguage::ShippedTables;



bool Invisible(char32_t c) { return c == U' ' || c == U'\n' || c == U'\t' || c == U'\u00A0' || c < 0x20; }

class ShippedGlyphs : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedGlyphs, EveryCharacterHasAGlyphInItsFace) {
    engine::TextSystem texts(shippedlanguage::BuiltFontAssets());
    const auto language = tripeaks::MySystemLanguageFromName(GetParam());
    ASSERT_TRUE(language.has_value());
    engine::TextStyle style;
    style.pixelSize = 32;
    style.maxWidth = 600;
    style.language = std::string(tripeaks::MySystemLanguageTag(*language));

    const tripeaks::LanguageTable table =
        tripeaks::LanguageTable::Parse(ReadFile(shippedlanguage::LanguageFolder() / (GetParam() + ".json")));
    int missing = 0;
    for (const auto& [key, value] : table.entries) {
        const engine::TextLayout layout = texts.Layout(value, style);
        for (const engine::TextLine& line : layout.lines) {
            for (const engine::TextRun& run : line.runs) {
                for (char32_t c : run.codePoints) {
                    if (Invisible(c) || texts.Fonts().Provides(run.face, c)) continue;
                    char code[16];
                    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
                    ADD_FAILURE() << GetParam() << ": no glyph for " << code << " in face "
                                  << engine::FontFaceName(run.face) << ", text of " << key;
                    if (++missing > 20) return;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Language, ShippedGlyphs, ::testing::ValuesIn(ShippedTables()),
                         [](const auto& info) { return info.param; });

}  // namespace
