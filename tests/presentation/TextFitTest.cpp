// The line-start punctuation rule of wrapped Chinese and Japanese texts.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "presentation/TextFit.h"

namespace {

using tripeaks::TextFit;

// Byte offsets of the lines of `text` when every line holds `perLine` code points
// (a monospaced wrap, as the CJK text of one size lays out), explicit line feeds
// starting a new line.
std::vector<std::size_t> WrapEvery(const std::string& text, int perLine) {
    std::vector<std::size_t> starts{0};
    int column = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (text[i] == '\n') {
            starts.push_back(i + 1);
            column = 0;
        } else if (column == perLine) {
            starts.push_back(i);
            column = 1;
        } else {
            ++column;
        }
        i += length;
    }
    return starts;
}

// Runs passes the way the control does (lay out, fix one line, lay out again) until the
// rule has nothing left to change.
std::string Settle(std::string text, int perLine) {
    for (int pass = 0; pass < 100; ++pass) {
        const auto fixed = TextFit::BreakBeforeMark(text, WrapEvery(text, perLine));
        if (!fixed) return text;
        text = *fixed;
    }
    ADD_FAILURE() << "the rule did not settle";
    return text;
}

TEST(TextFit, AFullWidthCommaAtALineStartTakesThePrecedingCharacterDown) {
    // Four characters a line: the second line would begin with "，".
    const std::string text = "我们一起，来玩吧";
    const auto fixed = TextFit::BreakBeforeMark(text, WrapEvery(text, 4));
    ASSERT_TRUE(fixed.has_value());
    EXPECT_EQ(*fixed, "我们一\n起，来玩吧");
}

TEST(TextFit, FixesOnlyTheFirstOffendingLinePerPass) {
    // Fixing the second line pushes the second "。" to the start of the third.
    const std::string text = "一二三四。五六。七八";
    const auto once = TextFit::BreakBeforeMark(text, WrapEvery(text, 4));
    ASSERT_TRUE(once.has_value());
    EXPECT_EQ(*once, "一二三\n四。五六。七八");
    EXPECT_EQ(Settle(text, 4), "一二三\n四。五\n六。七八");
}

TEST(TextFit, LeavesTextsAloneThatNeedNoChange) {
    const std::string cases[] = {
        "一二三四五六七八",        // no mark at all
        "一二三，四五六七",        // the mark sits inside a line
        "一二三四\n，五六",        // after an explicit line feed, not a wrap
        "",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TextFit::BreakBeforeMark(text, WrapEvery(text, 4)).has_value());
    }
}

TEST(TextFit, StopsWhenMovingCannotHelp) {
    // One character a line: the character before every mark already begins its line,
    // and moving it would add empty lines forever.
    EXPECT_EQ(Settle("一，二", 1), "一，二");
}

TEST(TextFit, KnowsEveryMarkOfItsList) {
    for (char32_t c : TextFit::markList) EXPECT_TRUE(TextFit::IsLineStartMark(c));
    for (char32_t c : {U'一', U'a', U',', U'!', U'\u00A0', U'」'}) EXPECT_FALSE(TextFit::IsLineStartMark(c));
    const std::string ascii = "abcd.efgh";
    EXPECT_EQ(*TextFit::BreakBeforeMark(ascii, WrapEvery(ascii, 4)), "abc\nd.efgh");
}

}  // namespace
