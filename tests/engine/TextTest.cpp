/*
 * Lays out real text in several scripts and checks the result line by line: font choice, reading
 * order, legal breaks, heights and survival of broken input. The fixture's helper turns a string,
 * a box width and a language into a layout, from which the tests read lines and their runs. Box
 * widths for the wrapping tests are measured first with the same fonts, so they follow the glyph
 * sizes instead of being fixed in pixels. The last test needs no scene and checks placeholder and
 * number formatting.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/text/TextFormat.h"
#include "engine/text/TextSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "UiTestScene.h"

namespace {

using engine::FontFace;
using engine::TextLayout;
using engine::TextStyle;

// The scene supplies the display and the root node, so layouts here go through the text system
// that the display hands out.
class TextTest : public testsupport::UiTestScene {
protected:
    // Bound while the fixture is being constructed, so the base class must have set up display by
    // the end of its own constructor, not later in SetUp.
    engine::TextSystem& text = display->Text();

    // A maxWidth of 0 stands for no width limit, which is what WidthOf relies on to measure a
    // string unbroken. The language matters even for identical text, because it can decide the
    // face.
    TextLayout Layout(const std::string& s, float maxWidth = 0, const std::string& language = "en") {
        TextStyle style;
        style.pixelSize = 32;
        style.maxWidth = maxWidth;
        style.language = language;
        return text.Layout(s, style);
    }
    // Width in pixels of a text on one line.
    float WidthOf(const std::string& s, const std::string& language = "en") { return Layout(s, 0, language).width; }
};

// The face has to be right in two ways: the run must name the expected one, and the font behind it
// must really hold the glyphs. The drawn pixels are then checked as well.
TEST_F(TextTest, EachScriptGetsAFaceThatHasEveryGlyph) {
    struct Case {
        const char* sample;
        const char* language;
        // The single face expected for the letters of the sample, punctuation aside.
        FontFace face;
    };
    // Some samples repeat with another language on purpose. The same four characters must give the
    // Traditional face for zh-Hant-TW but the Hong Kong face for zh-Hant-HK and zh-HK, so the
    // characters alone cannot settle the choice.
    const Case cases[] = {
        {"Hello, World", "en", FontFace::Latin},
        {"Καλημέρα κόσμε", "el", FontFace::Latin},
        {"Привет, мир", "ru", FontFace::Latin},
        {"مرحبا بالعالم", "ar", FontFace::Arabic},
        {"שלום עולם", "he", FontFace::Hebrew},
        {"สวัสดีชาวโลก", "th", FontFace::Thai},
        {"नमस्ते दुनिया", "hi", FontFace::Devanagari},
        {"こんにちは、世界。", "ja", FontFace::Japanese},
        {"안녕하세요 세계", "ko", FontFace::Korean},
        {"你好，世界", "zh-Hans", FontFace::ChineseSimplified},
        {"你好，世界", "zh-Hant", FontFace::ChineseTraditional},
        {"遊戲規則", "zh-Hant-TW", FontFace::ChineseTraditional},
        {"遊戲規則", "zh-Hant-HK", FontFace::ChineseHK},
        {"遊戲規則", "zh-HK", FontFace::ChineseHK},
    };
    for (const Case& c : cases) {
        TextLayout layout = Layout(c.sample, 0, c.language);
        // The first line is indexed below, so a wrong count has to stop the test here.
        ASSERT_EQ(layout.lines.size(), 1u) << c.sample;
        std::set<FontFace> faces;
        for (const auto& run : layout.lines[0].runs) {
            // The size matches the pixelSize set in Layout, so the glyphs are looked up in the
            // face at the size it was laid out with.
            TTF_Font* font = text.Fonts().Get(run.face, 32);
            ASSERT_NE(font, nullptr) << c.sample;
            for (char32_t cp : run.codePoints) {
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)))
                    << c.sample << ": U+" << std::hex << static_cast<unsigned>(cp) << " missing from "
                    << engine::FontFaceName(run.face);
            }
            // A run made up of spaces and punctuation alone is not counted, since such marks may
            // come from another face without harm to the words.
            if (run.codePoints.find_first_not_of(U" ,.、。，") != std::u32string::npos) faces.insert(run.face);
        }
        // Comparing whole sets fails for a stray second face and also when no run held a letter.
        EXPECT_EQ(faces, std::set<FontFace>{c.face}) << c.sample;
        // Rasterised headless: something is drawn.
        TextStyle style;
        // The pixel size is left at the style's default here, unlike in Layout; the language must
        // still be passed to get the same face.
        style.language = c.language;
        const auto& raster = text.Rasterize(c.sample, style);
        ASSERT_NE(raster.texture, nullptr) << c.sample;
        int lit = 0;
        for (int y = 0; y < raster.texture->Height(); ++y) {
            // The comparison adds 1 for a pixel more than half opaque and 0 otherwise, so faint
            // edge pixels do not count as drawn text.
            for (int x = 0; x < raster.texture->Width(); ++x) lit += raster.texture->GetPixel(x, y).a > 0.5f;
        }
        EXPECT_GT(lit, 20) << c.sample;
    }
}

TEST_F(TextTest, ArabicKeepsDigitsInOrderAndAlignsRight) {
    // Logical order: "the number", 123, "here". Shown right to left with 123 read left to right.
    TextLayout layout = Layout("الرقم 123 هنا", 600, "ar");
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.rightToLeft);
    const auto& line = layout.lines[0];
    // These point into the runs of layout, which must stay alive and unchanged while they are
    // used.
    const engine::TextRun* digits = nullptr;
    const engine::TextRun* first = nullptr;  // holds the logically first word
    const engine::TextRun* last = nullptr;
    for (const auto& run : line.runs) {
        // Searching for a substring finds the digits even if they were wrongly merged with a word;
        // the exact comparison further down then reports that.
        if (run.codePoints.find(U"123") != std::u32string::npos) digits = &run;
        if (run.codePoints.find(U"الرقم") != std::u32string::npos) first = &run;
        if (run.codePoints.find(U"هنا") != std::u32string::npos) last = &run;
    }
    ASSERT_TRUE(digits && first && last);
    EXPECT_FALSE(digits->rightToLeft);
    EXPECT_EQ(digits->codePoints, U"123");
    EXPECT_TRUE(first->rightToLeft);
    // Strict comparisons also fail if two of the three pieces share one run, as they would then
    // have the same x.
    EXPECT_LT(last->x, digits->x) << "the last word is shown leftmost";
    EXPECT_LT(digits->x, first->x) << "the first word is shown rightmost";
    EXPECT_NEAR(line.x + line.width, 600, 0.5f) << "right-to-left paragraphs align right";

    // The language is still Arabic, but the text is Latin, so the paragraph direction must come
    // from the text itself and not from the language.
    TextLayout mixed = Layout("Score 10", 600, "ar");
    EXPECT_NEAR(mixed.lines[0].x, 0, 0.5f) << "a left-to-right paragraph aligns left";
}

// True when `line` is made only of the given words.
bool WholeWords(std::u32string line, const std::vector<std::u32string>& words) {
    // Strips one word at a time from the front. The first match is taken without going back, so no
    // word in the list may be the beginning of another, and none may be empty or the loop would
    // not end. An empty line counts as whole.
    while (!line.empty()) {
        bool matched = false;
        for (const auto& w : words) {
            // Searching backwards from position 0 can match only at the front, which makes this a
            // prefix test.
            if (line.rfind(w, 0) == 0) {
                line.erase(0, w.size());
                matched = true;
                break;
            }
        }
        if (!matched) return false;
    }
    return true;
}

TEST_F(TextTest, ThaiAndJapaneseWrapAtLegalBreaks) {
    // Thai has no spaces: "cat eats fish" three times; lines must hold whole words.
    std::string thai;
    for (int i = 0; i < 3; ++i) thai += "แมวกินปลา";
    // At 0.8 of the phrase width a full phrase cannot fit, so breaks must fall inside phrases,
    // where only a dictionary of words can find them. The whole text is about 3 / 0.8 = 3.75 box
    // widths long.
    float width = WidthOf("แมวกินปลา", "th") * 0.8f;
    TextLayout t = Layout(thai, width, "th");
    ASSERT_GE(t.lines.size(), 3u);
    std::u32string joined;
    for (const auto& line : t.lines) {
        EXPECT_TRUE(WholeWords(line.logical, {U"แมว", U"กิน", U"ปลา"}));
        EXPECT_LE(line.width, width + 0.5f);
        joined += line.logical;
    }
    // The three words have three code points each, so nine words give 27. A break that dropped or
    // repeated a character would change the count.
    EXPECT_EQ(joined.size(), std::u32string(U"แมวกินปลาแมวกินปลาแมวกินปลา").size());

    std::string japanese = "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。";
    // Room for about five characters. Cutting blindly after every fifth would give 吾輩は猫で, ある。名前,
    // はまだ無い and then a line starting with 。, so the rule checked below really comes into play.
    float narrow = WidthOf("吾輩は猫で", "ja");
    TextLayout j = Layout(japanese, narrow, "ja");
    ASSERT_GE(j.lines.size(), 4u);
    joined.clear();
    for (const auto& line : j.lines) {
        // Calling front on an empty string is undefined, so this must stop the test.
        ASSERT_FALSE(line.logical.empty());
        EXPECT_EQ(std::u32string(U"。、ゃゅょっ").find(line.logical.front()), std::u32string::npos)
            << "a line may not start with a closing mark or small kana";
        EXPECT_LE(line.width, narrow + 0.5f);
        joined += line.logical;
    }
    EXPECT_EQ(joined, U"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。");
}

TEST_F(TextTest, LatinWrapsAtSpacesAndPreferredHeightFollowsLineSpacing) {
    engine::Node* node = Root().AddChild("Label");
    auto* label = node->AddComponent<engine::Text>("one two three four five six", 32);
    // The extra pixel absorbs rounding but is too little for the space after "three". That space
    // must still stay on the first line, as the comparison of its logical text shows.
    node->SetSize({WidthOf("one two three") + 1, 50});
    TextLayout layout = label->Layout();
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].logical, U"one two three ");
    float single = label->PreferredHeight();
    EXPECT_NEAR(single, layout.lineHeight * 2, 0.01f);
    label->SetLineSpacing(1.5f);
    // The spacing stretches the step between lines but not the last line itself: 1 * 1.5 + 1 = 2.5
    // line heights for two lines.
    EXPECT_NEAR(label->PreferredHeight(), layout.lineHeight * 2.5f, 0.01f);
    // Wrapping stays off for the next text too, so its second line can come only from the line
    // feed.
    label->SetWrap(false);
    EXPECT_EQ(label->Layout().lines.size(), 1u);
    label->SetText("first\nsecond");
    EXPECT_EQ(label->Layout().lines.size(), 2u) << "line feeds always break";

    // A word wider than the box is broken between characters rather than overflowing.
    float narrow = WidthOf("Supercal");
    TextLayout longWord = Layout("an Supercalifragilisticexpialidocious word", narrow);
    std::u32string joined;
    for (const auto& line : longWord.lines) {
        EXPECT_LE(line.width, narrow + 0.5f);
        joined += line.logical;
    }
    EXPECT_GE(longWord.lines.size(), 5u);
    // Joining the lines gives back the input exactly, so breaking inside a word adds no hyphen and
    // the spaces at the breaks are kept.
    EXPECT_EQ(joined, U"an Supercalifragilisticexpialidocious word");
}

TEST_F(TextTest, MalformedUtf8AndControlCharactersLayOutWithoutFailing) {
    // A fixed seed makes the inputs the same in each run, so the index printed on failure
    // identifies the input. Adding or reordering draws changes the inputs that follow.
    std::mt19937 random(1234);
    // Mixes broken byte sequences with control characters, letters of both directions, direction
    // marks and a combining accent, so that they meet in arbitrary neighbourhoods.
    const std::string pieces[] = {"\xff", "\xc3", "\xe0\x80", "a", " ", "\n", "\r", "\t", "\u0645", "\u0e01",
                                  "\u6f22", "1", "\u200f", "\u202e", "\u0301", "\xf0\x9f\x83\x81"};
    for (int i = 0; i < 200; ++i) {
        std::string input;
        int length = static_cast<int>(random() % 40);
        for (int k = 0; k < length; ++k) input += pieces[random() % std::size(pieces)];
        // The length can be 0, giving an empty string, and the width can be 0, giving no limit;
        // other widths may be narrower than one glyph.
        TextLayout layout = Layout(input, static_cast<float>(random() % 200));
        for (const auto& line : layout.lines) {
            EXPECT_GE(line.width, 0);
            for (const auto& run : line.runs) EXPECT_FALSE(run.codePoints.empty()) << i;
        }
        // The result is ignored; drawing the input just has to return.
        text.Rasterize(input, TextStyle{});
    }
}

TEST(TextFormatTest, PlaceholdersAndTwoDigitNumbers) {
    using engine::TextFormat;
    EXPECT_EQ(TextFormat::Format("{0} of {1}", {"3", "7"}), "3 of 7");
    EXPECT_EQ(TextFormat::Format("{1}{0}{1}", {"a", "b"}), "bab");
    // Doubled braces become single ones and the 0 between them is not replaced. Index 2 has no
    // argument and x is not a number, so both are left as written.
    EXPECT_EQ(TextFormat::Format("{{0}} {2} {x}", {"a"}), "{0} {2} {x}") << "escapes and missing arguments stay";
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    // The zeros give a minimum number of digits, not a maximum: 7 becomes 07 while 123 stays
    // whole. The minus sign is not counted as a digit, and 59.6 rounds up to 60.
    for (Case c : {Case{7, "00", "07"}, Case{123, "00", "123"}, Case{0, "00", "00"}, Case{-5, "00", "-05"},
                   Case{3.14159, "0.00", "3.14"}, Case{59.6, "00", "60"}}) {
        EXPECT_EQ(TextFormat::Number(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
}

}  // namespace
