/*
 * Checks the text helpers that the game's data relies on: dates written as six numbers,
 * percent-encoding and mail links, lists of ints with one per line, and `{n}` format texts. The
 * parsers are strict and refuse a damaged text as a whole instead of giving a partial result.
 * Failures in dates, mail links and formats are also logged, so those tests capture the log along
 * with the return value.
 */
#include "data/Utility.h"

#include "LogCapture.h"
#include "data/MyString.h"

#include <gtest/gtest.h>

namespace tripeaks {
namespace {

TEST(UtilityTest, DateStringsRoundTripWithoutLeadingZeros) {
    // A leap day, the last second of a year and one-digit fields are the places where a conversion
    // there and back would slip. Comparing with the original text also shows that no zeros are
    // padded in.
    for (const char* text : {"2024 3 5 7 8 9", "2024 2 29 0 0 0", "1999 12 31 23 59 59", "2030 10 20 12 30 45"}) {
        std::optional<Utility::Clock::time_point> time = Utility::TryStr2DateTime(text);
        ASSERT_TRUE(time) << text;
        EXPECT_EQ(Utility::DateTime2Str(*time), text);
    }
    // Later pieces are ignored, leading zeros are read.
    EXPECT_EQ(Utility::TryStr2DateTime("2024 3 5 7 8 9 extra"), Utility::TryStr2DateTime("2024 03 05 07 08 09"));
}

TEST(UtilityTest, AMalformedDateStringGivesTheFallback) {
    // The list covers a missing piece, values outside their range, days that the month does not
    // have, an empty piece from a double space, text that is not a whole number, an int overflow
    // and years outside the accepted span.
    const char* cases[] = {"",
                           "2024 3 5 7 8",
                           "2024 13 1 0 0 0",
                           "2023 2 29 0 0 0",
                           "2024 4 31 0 0 0",
                           "2024 3 5 24 0 0",
                           "2024 3 5 7 8 60",
                           "2024  3 5 7 8 9",
                           "a b c d e f",
                           "2024 3 5 7 8 9.5",
                           "99999999999 3 5 7 8 9",
                           "0 1 1 0 0 0",
                           "24 3 5 7 8 9",
                           "2201 1 1 0 0 0"};
    auto fallback = Utility::Clock::time_point(std::chrono::seconds(1'600'000'000));
    for (const char* text : cases) {
        // The capture is new in each round, so the error has to come from this text and not from
        // an earlier one.
        testsupport::LogCapture log;
        EXPECT_FALSE(Utility::TryStr2DateTime(text)) << text;
        EXPECT_EQ(Utility::Str2DateTime(text, fallback), fallback) << text;
        EXPECT_TRUE(log.HasError("The date text is malformed"));
    }
}

TEST(UtilityTest, EscapeURLTurnsSpacesIntoPercentTwenty) {
    EXPECT_EQ(Utility::EscapeURL("Edit My Suggestion"), "Edit%20My%20Suggestion");
    // A plus sign must be encoded too, as form decoders read a bare one as a space. Bytes are
    // encoded one by one, so é becomes two escapes for its two UTF-8 bytes.
    EXPECT_EQ(Utility::EscapeURL("a+b"), "a%2Bb");
    EXPECT_EQ(Utility::EscapeURL("&=?#%\r\n"), "%26%3D%3F%23%25%0D%0A");
    EXPECT_EQ(Utility::EscapeURL("é"), "%C3%A9");
    EXPECT_EQ(Utility::EscapeURL("A-z_0.9~"), "A-z_0.9~");
}

TEST(UtilityTest, NoFieldCanAddPartsToTheMailLink) {
    EXPECT_EQ(Utility::MailLink("help@example.com", "Solitaire Support", "Edit My Suggestion"),
              "mailto:help@example.com?subject=Solitaire%20Support&body=Edit%20My%20Suggestion");
    // Each field tries to smuggle in a further header. With `?`, `&`, `=` and line breaks encoded,
    // they stay plain text inside their field. The address keeps its `@` signs as they are, while
    // the subject encodes them.
    EXPECT_EQ(Utility::MailLink("a@b.c?cc=x@y.z", "Hi&bcc=evil@y.z", "l1\r\nBcc: e"),
              "mailto:a@b.c%3Fcc%3Dx@y.z?subject=Hi%26bcc%3Devil%40y.z&body=l1%0D%0ABcc%3A%20e");
}

TEST(UtilityTest, EmailToOpensTheLinkAndSaysWhenItCannot) {
    std::string opened;
    EXPECT_TRUE(Utility::EmailTo("s@example.com", "S", "B", [&](const std::string& url) {
        opened = url;
        return true;
    }));
    EXPECT_EQ(opened, "mailto:s@example.com?subject=S&body=B");

    testsupport::LogCapture log;
    // An opener that reports failure and a missing opener end the same way, with false and one
    // error each, which makes two in the log.
    EXPECT_FALSE(Utility::EmailTo("s@example.com", "S", "B", [](const std::string&) { return false; }));
    EXPECT_FALSE(Utility::EmailTo("s@example.com", "S", "B", nullptr));
    EXPECT_EQ(log.CountError("The mail composer could not be opened"), 2);
}

TEST(UtilityTest, IntLinesParseStrictly) {
    EXPECT_EQ(Utility::ParseIntLines("1\n-2\n3"), (std::vector<int>{1, -2, 3}));
    EXPECT_EQ(Utility::JoinIntLines({1, -2, 3}), "1\n-2\n3");
    EXPECT_EQ(Utility::JoinIntLines({}), "");
    // An empty piece, a sign other than minus, a space or a value one above the largest int fails
    // the whole text. The empty text fails as well, so an empty list that was joined cannot be
    // parsed back.
    for (const char* bad : {"", "1\n", "\n1", "1\n\n2", "+1", " 1", "1 ", "0x10", "2147483648"})
        EXPECT_FALSE(Utility::ParseIntLines(bad)) << bad;
}

TEST(MyStringTest, FormatConcatenatesAndAppendFormatComposes) {
    EXPECT_EQ(MyString::Format({"GAMES_WON", "2"}), "GAMES_WON2");
    EXPECT_EQ(MyString::AppendFormat("{0} {1} {2} {3} {4} {5}", {"2024", "3", "5", "7", "8", "9"}),
              "2024 3 5 7 8 9");
    EXPECT_EQ(MyString::AppendFormat("{1}{0}{1}", {"a", "b"}), "bab");
    // Doubled braces stand for literal ones, so the outer pairs shrink to `{x}` around the
    // filled-in argument.
    EXPECT_EQ(MyString::AppendFormat("{{{0}}}", {"x"}), "{x}");
    // The number after the comma is a minimum width of 4 here: positive aligns to the right,
    // negative to the left.
    EXPECT_EQ(MyString::AppendFormat("[{0,4}][{0,-4}]", {"ab"}), "[  ab][ab  ]");
}

TEST(MyStringTest, AMalformedFormatIsLoggedAndReturnedAsIs) {
    // With a single argument only index 0 exists, so `{2}` is an error just like an unclosed
    // brace, a stray one or an absurd width. The caller gets its text back unchanged, not half
    // filled in.
    for (const char* format : {"{2}", "{0", "a}b", "{x}", "{-1}", "{0,x}", "{0,99999}"}) {
        testsupport::LogCapture log;
        EXPECT_EQ(MyString::AppendFormat(format, {"only"}), format);
        EXPECT_TRUE(log.HasError("The format text is malformed")) << format;
    }
}

}  // namespace
}  // namespace tripeaks
