/*
 * Checks that a preference store can be written to a JSON file and read into another store. An
 * import replaces the target's whole content and first saves it to a backup file, which is itself
 * importable. A file that fails any of the tested checks leaves the target untouched and makes no
 * backup. The damaged files start from a real export; most get a fresh checksum, so that they
 * reach the checks behind it.
 */
#include "data/ProgressArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "engine/prefs/PrefStore.h"

namespace tripeaks {
namespace {

using Json = nlohmann::json;

// Accepts every saved game except the deal "bad".
std::optional<std::string> AnySavedGame(int, std::string_view deal, std::string_view) {
    // A returned text is the reason for refusing the saved game and shows up in the import's
    // message; no value means accepted.
    if (deal == "bad") return std::string("refused by the rules");
    return std::nullopt;
}

// Gives each test a folder of its own and two stores. `from` is the source with five entries. `to`
// is the target: COIN_COUNT is in both with different values and ONLY_HERE in the target alone, so
// overwriting and removing can both be seen.
class ProgressArchiveTest : public ::testing::Test {
protected:
    ProgressArchiveTest() {
        from.SetInt("COIN_COUNT", 300);
        from.SetFloat("CURRENT_TIME", 12.5f);
        // JSON has no number for NaN, so this entry shows that a float survives the file even
        // without a plain number form.
        from.SetFloat("ODD_FLOAT", std::numeric_limits<float>::quiet_NaN());
        // Quotes and a real line feed must come back unchanged from inside a JSON string.
        from.SetString("DAILY_DIC", "{\"a\":\"b\"}\nline two");
        from.SetInt("GAMES_WON0", 4);
        to.SetInt("COIN_COUNT", 5);
        to.SetString("ONLY_HERE", "gone after the import");
    }
    std::filesystem::path File() const { return dir.Path() / "progress.json"; }
    Json Written() const {
        std::ifstream in(File());
        return Json::parse(in);
    }
    void Write(const Json& document) const {
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << document.dump();
    }
    // A document with `keys` and a checksum that fits them.
    static Json Signed(Json keys, int version = ProgressArchive::Version) {
        // The checksum has to stand before the move: a braced list is evaluated from left to
        // right, so swapping the last two members would compute it from keys already moved away.
        return Json{{"format", ProgressArchive::Format},
                    {"version", version},
                    {"checksum", ProgressArchive::Checksum(keys)},
                    {"keys", std::move(keys)}};
    }
    std::size_t Backups() const {
        std::size_t n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            n += entry.path().filename().string().starts_with("progress-backup-");
        return n;
    }

    testsupport::TempDir dir;
    engine::PrefStore from, to;
};

TEST_F(ProgressArchiveTest, AnExportedFileImportsEveryEntryWithItsTypeAndKeepsABackup) {
    ASSERT_TRUE(ProgressArchive::Export(from, File()).ok);
    const ProgressArchive::Result result = ProgressArchive::Import(to, File(), dir.Path(), AnySavedGame);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.keys, 5);
    EXPECT_EQ(to.GetInt("COIN_COUNT"), 300);
    EXPECT_EQ(to.GetFloat("CURRENT_TIME"), 12.5f);
    // NaN is not equal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(to.GetFloat("ODD_FLOAT")));
    EXPECT_EQ(to.GetString("DAILY_DIC"), "{\"a\":\"b\"}\nline two");
    EXPECT_EQ(to.GetInt("GAMES_WON0"), 4);
    EXPECT_FALSE(to.HasKey("ONLY_HERE")) << "an import replaces everything";
    EXPECT_EQ(to.GetString("COIN_COUNT"), "") << "the int stays an int";

    // The backup holds what was replaced, and imports back.
    ASSERT_TRUE(std::filesystem::exists(result.backup));
    // Starting from an empty store proves that the values come from the backup: 5 is the coin
    // count from before the first import.
    engine::PrefStore again;
    const ProgressArchive::Result back = ProgressArchive::Import(again, result.backup, dir.Path(), AnySavedGame);
    ASSERT_TRUE(back.ok) << back.message;
    EXPECT_EQ(again.GetInt("COIN_COUNT"), 5);
    EXPECT_EQ(again.GetString("ONLY_HERE"), "gone after the import");
}

TEST_F(ProgressArchiveTest, ABadFileChangesNothingAndSaysWhy) {
    ASSERT_TRUE(ProgressArchive::Export(from, File()).ok);
    const Json good = Written();
    Json tampered = good;
    // Changes 300 to 999999 but keeps the old checksum. The value has the right type, so the
    // checksum is what gives it away.
    tampered["keys"]["COIN_COUNT"]["int"] = 999999;
    Json wrongType = good["keys"];
    wrongType["COIN_COUNT"] = Json{{"int", "300"}};
    Json twoTypes = good["keys"];
    // An entry is an object with a single member named after its type; two members leave the type
    // open.
    twoTypes["COIN_COUNT"] = Json{{"int", 1}, {"string", "x"}};
    Json outOfRange = good["keys"];
    // A whole number of the right type, refused because of the range this key allows.
    outOfRange["SETTING_SOUND_CONTROL"] = Json{{"int", 7}};
    Json negative = good["keys"];
    negative["COIN_COUNT"] = Json{{"int", -5}};
    Json huge = good["keys"];
    // This is 2 to the power 32; narrowed to 32 bits without a check it would quietly become 0.
    huge["BIG"] = Json{{"int", 4294967296LL}};
    Json foreign = good;
    foreign["format"] = "another-game";
    Json savedGame = good["keys"];
    // Marks a saved game as present, with the one deal that AnySavedGame refuses. The format,
    // types and checksum are fine, so the refusal comes from the callback.
    savedGame["HAVE_DATA"] = Json{{"int", 1}};
    savedGame["INITIAL_BRAND"] = Json{{"string", "bad"}};

    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const std::string full = good.dump();
    // The third field is a part of the expected message. It shows that a file was refused for the
    // intended reason and not by some other check.
    const Case cases[] = {
        {"truncated", full.substr(0, full.size() / 2), "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"foreign", foreign.dump(), "not a Tripeaks progress file"},
        {"newer", Signed(good["keys"], ProgressArchive::Version + 1).dump(), "newer version"},
        {"no version", Signed(good["keys"], 0).dump(), "no valid version"},
        {"tampered", tampered.dump(), "checksum"},
        {"wrong type", Signed(wrongType).dump(), "not a whole number"},
        {"two types", Signed(twoTypes).dump(), "not one typed value"},
        {"out of range", Signed(outOfRange).dump(), "out of range"},
        {"negative coins", Signed(negative).dump(), "out of range"},
        {"beyond int", Signed(huge).dump(), "out of range"},
        {"saved game", Signed(savedGame).dump(), "refused by the rules"},
        {"not an object", "[1,2,3]", "not a Tripeaks progress file"},
    };
    // All cases import into the same target, so a change let through by one of them would also
    // show in those after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << c.text;
        const ProgressArchive::Result result = ProgressArchive::Import(to, File(), dir.Path(), AnySavedGame);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.message.find(c.reason), std::string::npos) << result.message;
        EXPECT_EQ(result.message.find('\n'), std::string::npos) << "one line";
        EXPECT_EQ(to.GetInt("COIN_COUNT"), 5);
        EXPECT_EQ(to.GetString("ONLY_HERE"), "gone after the import");
    }
    // Counted once after all cases: the backup may be written only when the file has passed its
    // checks.
    EXPECT_EQ(Backups(), 0u) << "nothing was replaced, so nothing was backed up";
}

TEST_F(ProgressArchiveTest, AMissingFileIsRefused) {
    const ProgressArchive::Result result =
        ProgressArchive::Import(to, dir.Path() / "none.json", dir.Path(), AnySavedGame);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(to.GetInt("COIN_COUNT"), 5);
}

TEST_F(ProgressArchiveTest, AnExportIntoAFolderThatIsNotThereFailsWithoutAPartialFile) {
    const ProgressArchive::Result result = ProgressArchive::Export(from, dir.Path() / "no" / "such.json");
    EXPECT_FALSE(result.ok);
    // Export does not create missing folders. As "no" itself does not exist, no partial file can
    // be inside it.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "no"));
}

}  // namespace
}  // namespace tripeaks
