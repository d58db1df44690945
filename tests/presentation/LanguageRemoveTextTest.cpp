// The trimming of LanguageRemoveText: leading spaces, then the last characters.

#include <gtest/gtest.h>

#include <string>

#include "presentation/LanguageRemoveText.h"

namespace {

TEST(LanguageRemoveText, TrimsLeadingSpacesThenTheLastCharacters) {
    struct Case {
        const char* text;
        int removeLast;
        const char* shown;
    };
    const Case cases[] = {
        {"  Word:", 1, "Word"},
        {"  Word:", 0, "Word:"},
        {"Word", -2, "Word"},
        {"分数：", 1, "分数"},     // a character is a code point, not a byte
        {"時間：", 2, "時"},
        {"ab", 5, ""},
        {"   ", 1, ""},
        {"", 1, ""},
        {"\tTab:", 1, "\tTab"},  // only spaces lead off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tripeaks::LanguageRemoveText::RemoveText(c.text, c.removeLast), c.shown);
    }
}

}  // namespace
