// Parsing of language table files, the well-formed form and every kind of damage a
// shipped or hand-edited file may carry.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <unicode/utf8.h>

#include "presentation/LanguageTable.h"

namespace {

using tripeaks::LanguageTable;

const std::string bom = "\xEF\xBB\xBF";
// Each entry ends in a line feed, the last one too, so dropping the final byte leaves two whole
// lines and an unterminated third. The first two keys end in the full-width colon and the third in
// the ASCII one; a lookup needs the exact form.
const std::string threeLines =
    "{\"key\":\"总共：\",\"value\":\"Total: \"}\n"
    "{\"key\":\"本月：\",\"value\":\"This month: \"}\n"
    "{\"key\":\"分数:\",\"value\":\"Score: {0}\"}\n";

// Keeps the order and the repeats of the reported problems, so comparing with {3} checks at once
// that there is a single problem and where it is.
std::vector<std::size_t> ProblemLines(const LanguageTable& table) {
    std::vector<std::size_t> lines;
    for (const auto& problem : table.problems) lines.push_back(problem.line);
    return lines;
}

// Walks the text one code point at a time and gives up at the first ill-formed sequence. An empty
// text passes, since the loop body does not run.
bool ValidUtf8(const std::string& text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        // U8_NEXT moves i itself, past a whole sequence, which is why the loop header has no step:
        // a three-byte character takes i from 0 to 3. It sets c negative on an ill-formed
        // sequence.
        U8_NEXT(bytes, i, length, c);
        if (c < 0) return false;
    }
    return true;
}

TEST(LanguageTable, ThreeTerminatedLinesGiveThreeEntries) {
    const LanguageTable table = LanguageTable::Parse(bom + threeLines);
    EXPECT_TRUE(table.problems.empty());
    ASSERT_EQ(table.entries.size(), 3u);
    EXPECT_EQ(table.entries.at("总共："), "Total: ");
    EXPECT_EQ(table.entries.at("分数:"), "Score: {0}");
}

TEST(LanguageTable, ALastLineWithoutItsLineFeedIsLostAndReported) {
    // Takes away just the final line feed. The JSON of line three is still complete, yet the line
    // counts as cut short: nothing in the file proves that it ended there.
    const LanguageTable table = LanguageTable::Parse(bom + threeLines.substr(0, threeLines.size() - 1));
    EXPECT_EQ(table.entries.size(), 2u);
    EXPECT_FALSE(table.entries.count("分数:"));
    EXPECT_EQ(ProblemLines(table), std::vector<std::size_t>{3});
}

TEST(LanguageTable, EmptyFileAndBareMarkGiveAnEmptyTable) {
    // A mark with nothing after it is a valid table without lines, so it gives neither entries nor
    // problems.
    EXPECT_TRUE(LanguageTable::Parse(bom).entries.empty());
    EXPECT_TRUE(LanguageTable::Parse(bom).problems.empty());
    const LanguageTable empty = LanguageTable::Parse("");
    EXPECT_TRUE(empty.entries.empty());
    EXPECT_EQ(ProblemLines(empty), std::vector<std::size_t>{1});  // no mark
}

TEST(LanguageTable, AFileWithoutTheMarkKeepsItsFirstEntry) {
    // Skipping three bytes regardless would cut "{\"k" off the first line.
    const LanguageTable table = LanguageTable::Parse(threeLines);
    EXPECT_EQ(table.entries.size(), 3u);
    // ASSERT rather than EXPECT, because the next line indexes the list and must not run when it
    // is empty.
    ASSERT_EQ(table.problems.size(), 1u);
    EXPECT_EQ(table.problems[0].reason, "no byte-order mark");
}

TEST(LanguageTable, DamagedLinesAreLeftOutAndReportedWithTheirNumber) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Text that does not parse, JSON of another kind and ill-formed UTF-8 share one reason. A
    // member that is missing and one of the wrong type share another, so 1 as a key reads the same
    // as no key at all.
    const Case cases[] = {
        {"{\"key\":\"a\",\"value\":\"b\"", "not a JSON object"},   // cut short
        {"not json at all", "not a JSON object"},
        {"[\"a\",\"b\"]", "not a JSON object"},
        {"\"a string\"", "not a JSON object"},
        {"{\"key\":\"a\"}", "no string member \"value\""},
        {"{\"value\":\"b\"}", "no string member \"key\""},
        {"{\"key\":1,\"value\":\"b\"}", "no string member \"key\""},
        {"{\"key\":\"a\",\"value\":null}", "no string member \"value\""},
        {"{\"key\":\"a\",\"value\":[\"b\"]}", "no string member \"value\""},
        {"{\"key\":\"\xE6\x80\",\"value\":\"b\"}", "not a JSON object"},    // truncated UTF-8
        {"{\"key\":\"a\",\"value\":\"\xC0\xAF\"}", "not a JSON object"},    // overlong form
        {"{\"key\":\"a\",\"value\":\"\xFF\"}", "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string file = bom + "{\"key\":\"ok\",\"value\":\"fine\"}\n" + c.line + "\n" +
                                 "{\"key\":\"after\",\"value\":\"kept\"}\n";
        const LanguageTable table = LanguageTable::Parse(file);
        EXPECT_EQ(table.entries.size(), 2u);
        EXPECT_EQ(table.entries.count("after"), 1u);
        ASSERT_EQ(table.problems.size(), 1u);
        EXPECT_EQ(table.problems[0].line, 2u);
        EXPECT_EQ(table.problems[0].reason, c.reason);
    }
}

TEST(LanguageTable, ToleratesBlankLinesCarriageReturnsEscapesAndExtraMembers) {
    const std::string file = bom +
                             "{\"key\":\"a\",\"value\":\"x\"}\r\n"
                             "\n"
                             "   \n"
                             "{\"key\":\"b\",\"value\":\"line\\nbreak \\\"q\\\" \\u00e9\",\"note\":3}\n";
    // Neither the empty line nor the one with three spaces may count as damage, and the carriage
    // return before the first line feed must not spoil its line.
    const LanguageTable table = LanguageTable::Parse(file);
    EXPECT_TRUE(table.problems.empty());
    EXPECT_EQ(table.entries.at("a"), "x");
    // The backslashes are doubled in the source, so the file holds JSON escapes that Parse has to
    // resolve. The escape for U+00E9 comes out as its two UTF-8 bytes, C3 A9.
    EXPECT_EQ(table.entries.at("b"), "line\nbreak \"q\" \xC3\xA9");
}

TEST(LanguageTable, ARepeatedKeyKeepsTheLaterTextAndIsReported) {
    const LanguageTable table = LanguageTable::Parse(bom + "{\"key\":\"a\",\"value\":\"first\"}\n" +
                                                     "{\"key\":\"a\",\"value\":\"second\"}\n");
    EXPECT_EQ(table.entries.at("a"), "second");
    // The number is that of the repeat, not of the first use of the key, whose text is replaced.
    EXPECT_EQ(ProblemLines(table), std::vector<std::size_t>{2});
}

TEST(LanguageTable, ATableCutAtAnyByteKeepsExactlyItsWholeLines) {
    const std::string file = bom + threeLines;
    // Starts right after the mark, because a shorter cut would damage the mark itself and add a
    // problem of its own. The last pass takes the whole file.
    for (std::size_t cut = bom.size(); cut <= file.size(); ++cut) {
        SCOPED_TRACE(cut);
        const std::string part = file.substr(0, cut);
        std::size_t wholeLines = 0;
        for (char c : part) wholeLines += c == '\n';
        const LanguageTable table = LanguageTable::Parse(part);
        EXPECT_EQ(table.entries.size(), wholeLines);
        // A cut of 4 leaves the mark and one brace: no entry and one problem. The bare mark does
        // not end in a line feed either but has no partial line, hence its own condition. The part
        // holds at least the three bytes of the mark, so back() has something to read.
        EXPECT_EQ(table.problems.size(), part.back() == '\n' || cut == bom.size() ? 0u : 1u);
    }
}

TEST(LanguageTable, RandomlyDamagedTablesNeverYieldIllFormedText) {
    const std::string file = bom + threeLines + "{\"key\":\"移动:\",\"value\":\"手数：{0}\"}\n";
    // The fixed seed repeats the same damage on each run with the same standard library, so the
    // round named in a failure can be played again.
    std::mt19937 random(20261223);
    std::uniform_int_distribution<std::size_t> position(0, file.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 2000; ++round) {
        std::string damaged = file;
        // Rounds 0 to 3 change 1 to 4 bytes, then the count starts over. Two changes may hit the
        // same byte, or write the value already there, so this is an upper limit.
        const int changes = 1 + round % 4;
        for (int i = 0; i < changes; ++i) damaged[position(random)] = static_cast<char>(byte(random));
        const LanguageTable table = LanguageTable::Parse(damaged);
        std::size_t lines = 0;
        for (char c : damaged) lines += c == '\n';
        // The damage can remove line feeds or add new ones, so they are counted afterwards. An
        // exact number of entries cannot be foretold, but an entry needs a terminated line of its
        // own.
        EXPECT_LE(table.entries.size(), lines);
        for (const auto& [key, value] : table.entries) {
            EXPECT_TRUE(ValidUtf8(key) && ValidUtf8(value)) << "round " << round;
        }
    }
}

}  // namespace
