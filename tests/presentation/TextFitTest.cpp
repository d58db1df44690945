// The line-start punctuation rule of wrapped Chinese and Japanese texts.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/TextSystem.h"
#include "presentation/TextFit.h"
#include "support/EngineFixture.h"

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

namespace {

// The control itself, over the real text system: its passes run frame by frame until
// no wrapped line begins with a mark.
class TextFitControlTest : public testsupport::EngineFixture {
protected:
    engine::TextSystem texts{""};
};

bool AnyWrappedLineStartsWithAMark(const tripeaks::TextFit& control) {
    const std::string& text = control.GetText();
    const auto starts = TextFit::LineStarts(text, control.Layout());
    for (std::size_t line = 1; line < starts.size(); ++line) {
        const std::size_t at = starts[line];
        if (at == 0 || at >= text.size() || text[at - 1] == '\n') continue;
        const auto fixed = TextFit::BreakBeforeMark(text, std::vector<std::size_t>{starts[line - 1], at});
        if (fixed) return true;
    }
    return false;
}

TEST_F(TextFitControlTest, MovesTheCharacterBeforeAnOpeningQuoteDown) {
    engine::Node* node = Root().AddChild("Label");
    node->SetSize({4 * 20 + 2, 200});  // four full-width characters a line at size 20
    auto* control = node->AddComponent<TextFit>();
    control->SetFontSize(20);
    control->SetLanguage("zh-Hans");
    const std::string text = "一二三四“五六七八九十";
    control->SetText(text);
    const auto before = TextFit::LineStarts(text, control->Layout());
    ASSERT_GE(before.size(), 2u);
    ASSERT_EQ(text.substr(before[1], 3), "“") << "the wrap this test needs";

    Frames(10);
    EXPECT_NE(control->GetText(), text);
    EXPECT_EQ(control->GetText().substr(0, 13), "一二三\n四");
    EXPECT_FALSE(AnyWrappedLineStartsWithAMark(*control));
}

TEST_F(TextFitControlTest, FindsTheLinesOfALayoutInItsText) {
    engine::TextLayout layout;
    for (const char32_t* line : {U"ab ", U"cd", U"", U"ef"}) {
        engine::TextLine l;
        l.logical = line;
        layout.lines.push_back(l);
    }
    EXPECT_EQ(TextFit::LineStarts("ab cd\n\nef", layout), (std::vector<std::size_t>{0, 3, 6, 7}));
    layout.lines[1].logical = U"zz";  // not in the text
    EXPECT_EQ(TextFit::LineStarts("ab cd\n\nef", layout), std::vector<std::size_t>{0});
}

}  // namespace
