/*
 * Checks the text form of a map, one JSON object per line, and how it is read back. Parsing gives
 * an optional: an empty text is a valid empty map, while one malformed line refuses the whole
 * text. Reading from a preference store builds on this: an unreadable text is copied to a second
 * key and the caller gets an empty map.
 */
#include "data/JsonDictionary.h"

#include "LogCapture.h"
#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>

namespace tripeaks {
namespace {

TEST(JsonDictionaryTest, WritesOneCompactPairPerLine) {
    std::map<int, std::string> days{{3, "a"}, {5, "b"}};
    std::string text = JsonDictionary::ToJson(days);
    EXPECT_EQ(text, "{\"key\":3,\"value\":\"a\"}\n{\"key\":5,\"value\":\"b\"}\n");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((JsonDictionary::ToDictinary<int, std::string>(text)), days);
}

TEST(JsonDictionaryTest, AnEmptyMapIsTheEmptyText) {
    EXPECT_EQ(JsonDictionary::ToJson(std::map<int, std::string>{}), "");
    std::optional<std::map<int, std::string>> map = JsonDictionary::ToDictinary<int, std::string>("");
    // The optional must hold a value here, since no value is what a malformed text gives.
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->empty());
}

TEST(JsonDictionaryTest, TextsWithLineFeedsQuotesAndUnicodeRoundTrip) {
    std::map<std::string, std::string> table{
        {"line\nbreak", "two\nlines"}, {"quote \"x\"", "back\\slash"}, {"中文", "مرحبا"}, {"", ""}};
    std::string text = JsonDictionary::ToJson(table);
    // Four entries give four line feeds. The ones inside keys and values are written as escapes,
    // so splitting the text at real line feeds cannot cut an entry in two.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
    EXPECT_EQ((JsonDictionary::ToDictinary<std::string, std::string>(text)), table);
}

TEST(JsonDictionaryTest, AFinalEntryWithoutItsLineFeedIsKept) {
    auto map = JsonDictionary::ToDictinary<int, std::string>("{\"key\":1,\"value\":\"x\"}\n{\"key\":2,\"value\":\"y\"}");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->size(), 2u);
}

TEST(JsonDictionaryTest, ADuplicateKeyKeepsTheFirstEntry) {
    testsupport::LogCapture log;
    auto map = JsonDictionary::ToDictinary<int, std::string>(
        "{\"key\":1,\"value\":\"first\"}\n{\"key\":1,\"value\":\"second\"}\n");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->at(1), "first");
    EXPECT_TRUE(log.HasError("The map text has a duplicate key, the first entry is kept"));
}

TEST(JsonDictionaryTest, AMalformedEntryFailsTheWholeText) {
    // The truncated case starts with a good line, which must not survive on its own. The last case
    // has a valid key and value, so it is the extra nested member that gets it refused.
    const std::string cases[] = {
        "garbage\n",
        "{\"key\":1,\"value\":\"x\"}\n{\"key\":2,\"value\":\n",  // truncated
        "{\"key\":\"one\",\"value\":\"x\"}\n",                   // key of the wrong type
        "{\"key\":1,\"value\":7}\n",                             // value of the wrong type
        "{\"key\":1.5,\"value\":\"x\"}\n",
        "{\"key\":4294967296,\"value\":\"x\"}\n",                // outside int
        "{\"key\":-2147483649,\"value\":\"x\"}\n",
        "{\"key\":1}\n",
        "[1,\"x\"]\n",
        "{\"key\":1,\"value\":\"x\",\"deep\":[[[[[[[[[]]]]]]]]]}\n",
    };
    for (const std::string& text : cases) {
        // A fresh capture for each text, so an error logged for an earlier one cannot satisfy the
        // check.
        testsupport::LogCapture log;
        EXPECT_FALSE((JsonDictionary::ToDictinary<int, std::string>(text))) << text;
        EXPECT_TRUE(log.HasError("The map text has a malformed entry"));
    }
    // Both ends of the int range are accepted, while -2147483649, one below the lower end, is
    // refused above. 4294967296 is 2 to the power 32 and would become 0 if it were narrowed
    // unchecked.
    auto extremes = JsonDictionary::ToDictinary<int, std::string>(
        "{\"key\":2147483647,\"value\":\"x\"}\n{\"key\":-2147483648,\"value\":\"y\"}\n");
    ASSERT_TRUE(extremes);
    EXPECT_EQ(extremes->size(), 2u);
}

TEST(JsonDictionaryTest, AnUnreadableStoredMapIsKeptAsideAndReadsEmpty) {
    engine::PrefStore store;
    // A key that was never stored also reads as empty, but it is no damage, so no copy is made.
    EXPECT_TRUE((JsonDictionary::LoadStored<int, std::string>(store, "DAILY_DIC")).empty());
    EXPECT_FALSE(store.HasKey("DAILY_DIC_corrupt"));

    store.SetString("DAILY_DIC", "{\"key\":1,\"value\":\"x\"}\n{oops\n");
    testsupport::LogCapture log;
    EXPECT_TRUE((JsonDictionary::LoadStored<int, std::string>(store, "DAILY_DIC")).empty());
    // The copy holds the complete text, including the good first line that the empty result leaves
    // out.
    EXPECT_EQ(store.GetString("DAILY_DIC_corrupt"), "{\"key\":1,\"value\":\"x\"}\n{oops\n");
    EXPECT_TRUE(log.HasError("The stored DAILY_DIC is unreadable, kept as DAILY_DIC_corrupt"));

    store.SetString("DAILY_DIC", JsonDictionary::ToJson(std::map<int, std::string>{{9, "z"}}));
    // An earlier copy under the other key does not get in the way of a new valid text.
    EXPECT_EQ((JsonDictionary::LoadStored<int, std::string>(store, "DAILY_DIC")),
              (std::map<int, std::string>{{9, "z"}}));
}

}  // namespace
}  // namespace tripeaks
