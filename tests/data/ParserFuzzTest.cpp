// Seeded mutations of valid stored texts and web answers: every parser must either
// refuse the text or give a value that writes back to an equal value; none may crash
// (the sanitizers watch the memory).

#include "data/CountryCode.h"
#include "data/JsonDictionary.h"
#include "data/MyString.h"
#include "data/Utility.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <random>

namespace tripeaks {
namespace {

// Makes one to four random edits, each an insertion, a removal or a replacement of one character.
// The generator is passed by reference, so successive calls give different texts.
std::string Mutate(std::string text, std::mt19937& random) {
    // Mostly characters that mean something to the parsers, plus two bytes that are not valid
    // UTF-8 by themselves.
    static constexpr char kAlphabet[] = "{}[]\":,\\\n 0123456789-.eEaz\x80\xff";
    std::uniform_int_distribution<int> edits(1, 4);
    for (int n = edits(random); n > 0; --n) {
        // Removals can empty a short text; size() - 1 would then wrap around to a huge position.
        std::size_t at = text.empty() ? 0 : std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
        // The bounds are inclusive and sizeof counts the closing zero, so the last usable index is
        // sizeof - 2: for "abc", sizeof is 4 and the index 2.
        char c = kAlphabet[std::uniform_int_distribution<std::size_t>(0, sizeof(kAlphabet) - 2)(random)];
        switch (std::uniform_int_distribution<int>(0, 2)(random)) {
            case 0:
                text.insert(text.begin() + static_cast<std::ptrdiff_t>(std::min(at, text.size())), c);
                break;
            case 1:
                if (!text.empty()) text.erase(at, 1);
                break;
            default:
                if (!text.empty()) text[at] = c;
                break;
        }
    }
    return text;
}

TEST(ParserFuzzTest, MapTextsAreRefusedOrRoundTrip) {
    testsupport::LogCapture quiet;
    // The fixed seed repeats the same texts on each run. Standard libraries may implement the
    // distributions differently, so the counts at the end are loose lower bounds and not exact
    // numbers.
    std::mt19937 random(2024);
    const std::string valid =
        JsonDictionary::ToJson(std::map<int, std::string>{{1, "gold"}, {20240305, "silver"}, {-4, "a\"b\\c"}});
    int accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text = Mutate(valid, random);
        auto map = JsonDictionary::ToDictinary<int, std::string>(text);
        if (!map) continue;
        ++accepted;
        // Compares the maps and not the texts, since an accepted text may be spelled differently
        // from what ToJson writes.
        EXPECT_EQ((JsonDictionary::ToDictinary<int, std::string>(JsonDictionary::ToJson(*map))), map) << text;
    }
    EXPECT_GT(accepted, 100);  // the mutations do reach the accepting paths
}

TEST(ParserFuzzTest, DateTextsAreRefusedOrRoundTrip) {
    testsupport::LogCapture quiet;
    std::mt19937 random(7);
    int accepted = 0, refused = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text = Mutate("2024 3 5 7 8 9", random);
        if (auto time = Utility::TryStr2DateTime(text)) {
            ++accepted;
            // The date is written and parsed again, and the values are compared: a mutated text
            // need not equal the written form.
            EXPECT_EQ(Utility::TryStr2DateTime(Utility::DateTime2Str(*time)), time) << text;
        } else {
            ++refused;
        }
    }
    // Both paths are taken, so the round trip above was checked on real values.
    EXPECT_GT(accepted, 50);
    EXPECT_GT(refused, 100);
}

TEST(ParserFuzzTest, WebAnswersAreRefusedOrHoldTwoLetters) {
    std::mt19937 random(11);
    int accepted = 0, refused = 0;
    for (int i = 0; i < 3000; ++i) {
        // Edits inside "lat" can leave the answer usable, while edits to the punctuation tend to
        // break the JSON, so both outcomes occur.
        std::string body = Mutate(R"({"status":"success","countryCode":"US","lat":[1.5,{"x":null}]})", random);
        if (auto code = CountryCode::FromJson(body)) {
            ++accepted;
            // Checks the length alone; which characters the code holds is not tested here.
            EXPECT_EQ(code->countryCode.size(), 2u) << body;
        } else {
            ++refused;
        }
    }
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 100);
}

TEST(ParserFuzzTest, FormatsAndIntLinesNeverCrash) {
    testsupport::LogCapture quiet;
    std::mt19937 random(5);
    int accepted = 0, refused = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string format = Mutate("{0} {1,3} {{x}} {0,-2}", random);
        std::string text = MyString::AppendFormat(format, {"a", "b"});
        // An inserted digit can turn {1,3} into {1,93}, so a few edits may ask for very wide
        // padding. The result may exceed the format by at most 2 * 1024 + 8 = 2056 characters.
        EXPECT_LE(text.size(), format.size() + 2 * 1024 + 8);
        std::string lines = Mutate("12\n-3\n45", random);
        if (auto ids = Utility::ParseIntLines(lines)) {
            ++accepted;
            // Joining the parsed numbers and parsing them again must give the same list, whatever
            // the spelling of the accepted text.
            EXPECT_EQ(Utility::ParseIntLines(Utility::JoinIntLines(*ids)), ids) << lines;
        } else {
            ++refused;
        }
    }
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace tripeaks
