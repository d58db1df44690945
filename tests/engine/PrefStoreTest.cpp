// The preference store's values: typed round trips through the file, defaults,
// wrong-type reads, deletions, and when the end of a frame writes to the file.

#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Value = std::variant<int, float, std::string>;

// The alternative held by the variant decides which setter and getter the case goes through, so
// one list can cover all three types.
struct StoredCase {
    const char* key;
    Value value;
};

// get_if gives null for an alternative that is not held. With int and float ruled out only the
// string is left, so the final get cannot throw.
void Store(engine::PrefStore& store, const StoredCase& c) {
    if (const int* i = std::get_if<int>(&c.value)) {
        store.SetInt(c.key, *i);
    } else if (const float* f = std::get_if<float>(&c.value)) {
        store.SetFloat(c.key, *f);
    } else {
        store.SetString(c.key, std::get<std::string>(c.value));
    }
}

void ExpectStored(const engine::PrefStore& store, const StoredCase& c) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(store.HasKey(c.key));
    if (const int* i = std::get_if<int>(&c.value)) {
        // The fallback is a number that none of the cases stores, so a value lost or saved under
        // another type shows up as a mismatch.
        EXPECT_EQ(store.GetInt(c.key, 12345), *i);
    } else if (const float* f = std::get_if<float>(&c.value)) {
        const float read = store.GetFloat(c.key, 12345.0f);
        // NaN compares unequal even to itself, so only its being NaN is checked, not its exact
        // bits.
        if (std::isnan(*f)) {
            EXPECT_TRUE(std::isnan(read));
        } else {
            // Compares bits because -0.0f == 0.0f is true: a store that dropped the sign of zero
            // would pass an ordinary comparison.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(*f))
                << "expected " << *f << ", read " << read;
        }
    } else {
        EXPECT_EQ(store.GetString(c.key, "default"), std::get<std::string>(c.value));
    }
}

std::vector<StoredCase> TypedCases() {
    using namespace std::string_literals;
    // The s suffix matters for "a\0b", which becomes a string of three characters; built from a
    // plain char pointer it would end after the first.
    return {
        {"INT_ZERO", 0},
        {"INT_MIN", std::numeric_limits<int>::min()},
        {"INT_MAX", std::numeric_limits<int>::max()},
        {"FLOAT_TENTH", 0.1f},
        {"FLOAT_NEGATIVE_ZERO", -0.0f},
        {"FLOAT_INFINITY", std::numeric_limits<float>::infinity()},
        {"FLOAT_SUBNORMAL", std::numeric_limits<float>::denorm_min()},
        {"FLOAT_NAN", std::numeric_limits<float>::quiet_NaN()},
        {"STRING_EMPTY", ""s},
        {"STRING_NUMERIC", "0042"s},  // must stay text, not become the number 42
        {"STRING_UTF8", "Caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac"s},
        {"STRING_EMBEDDED_NUL", "a\0b"s},
        {"STRING_LONG", std::string(200000, 'x')},
        {"key with spaces and 'quotes'", 7},
        {"", 99},  // the empty key is a key like any other
    };
}

class PrefStoreTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    // Neither "data" nor "user" is created here, so a store opened on this path has to make both
    // folders itself.
    std::filesystem::path file = dir.Path() / "data" / "user" / "prefs.db";
};

// Reads the store's file through a separate connection, as another process would.
class FileReader {
public:
    // Opening read-only does not create a missing file, so the store must have written its file
    // before a reader is made. If opening fails, the queries come back empty and DataVersion gives
    // -1.
    explicit FileReader(const std::filesystem::path& file) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    }
    ~FileReader() { sqlite3_close(db_); }
    // A copy would share the raw connection, and both destructors would close it.
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Changes whenever another connection commits.
    int DataVersion() const { return QueryInt("PRAGMA data_version").value_or(-1); }
    std::optional<int> StoredInt(const std::string& key) const {
        return QueryInt("SELECT value FROM prefs WHERE key = '" + key + "'");
    }

private:
    // An empty result stands both for a query that failed and for one that found no row; the
    // callers here do not tell them apart.
    std::optional<int> QueryInt(const std::string& sql) const {
        sqlite3_stmt* statement = nullptr;
        std::optional<int> result;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            result = sqlite3_column_int(statement, 0);
        }
        // Ends the read as well as freeing the statement. Left open, it would pin this connection
        // to an old snapshot, and later queries would miss newer commits.
        sqlite3_finalize(statement);
        return result;
    }

    sqlite3* db_ = nullptr;
};

TEST_F(PrefStoreTest, TypedValuesSurviveReopeningTheFile) {
    const std::vector<StoredCase> cases = TypedCases();
    {
        testsupport::LogCapture log;
        engine::PrefStore store(file);
        EXPECT_EQ(store.FilePath(), file);
        for (const StoredCase& c : cases) {
            Store(store, c);
        }
        // Visible at once, before any commit.
        for (const StoredCase& c : cases) {
            ExpectStored(store, c);
        }
        // Writes the changes, and the end of the block closes the store. What is checked from here
        // on can only come from the file.
        store.EndFrame();
        EXPECT_TRUE(log.Errors().empty());
    }
    ASSERT_TRUE(std::filesystem::exists(file)) << "the folder and file are created";
    testsupport::LogCapture log;
    engine::PrefStore reopened(file);
    for (const StoredCase& c : cases) {
        ExpectStored(reopened, c);
    }
    EXPECT_FALSE(reopened.SetAsidePath().has_value());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PrefStoreTest, ChangesLeftAtCloseAreWritten) {
    {
        engine::PrefStore store(file);
        store.SetInt("COIN_COUNT", 250);
        store.Sync();
        // The file holds 250 at this point and only memory holds 300, so reading 250 after
        // reopening would mean that closing had dropped the pending change.
        store.SetInt("COIN_COUNT", 300);  // no EndFrame or Save after this
    }
    engine::PrefStore reopened(file);
    EXPECT_EQ(reopened.GetInt("COIN_COUNT"), 300);
}

TEST_F(PrefStoreTest, MissingKeysGiveTheReadersDefault) {
    engine::PrefStore store(file);
    EXPECT_FALSE(store.HasKey("SETTING_SOUND_CONTROL"));
    EXPECT_EQ(store.GetInt("SETTING_SOUND_CONTROL"), 0);
    EXPECT_EQ(store.GetInt("SETTING_SOUND_CONTROL", 1), 1);
    EXPECT_EQ(store.GetFloat("CURRENT_TIME"), 0.0f);
    EXPECT_EQ(store.GetFloat("CURRENT_TIME", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("UNDO_INFO"), "");
    EXPECT_EQ(store.GetString("UNDO_INFO", "none"), "none");
}

TEST_F(PrefStoreTest, AValueReadAsAnotherTypeGivesTheReadersDefault) {
    {
        engine::PrefStore store(file);
        store.SetInt("AS_INT", 5);
        store.SetFloat("AS_FLOAT", 1.5f);
        store.SetString("AS_STRING", "7");
        store.SetInt("RETYPED", 3);
        store.SetString("RETYPED", "three");  // a later write of another type replaces it
        store.EndFrame();
    }
    // In memory and after reading the file back: the type is stored with the value.
    engine::PrefStore memory;
    memory.SetInt("AS_INT", 5);
    memory.SetFloat("AS_FLOAT", 1.5f);
    memory.SetString("AS_STRING", "7");
    memory.SetInt("RETYPED", 3);
    memory.SetString("RETYPED", "three");
    engine::PrefStore reopened(file);
    // Runs the same checks on a store that never touched a file and on one that read its values
    // back, so both paths must treat types alike. Pointers are used because an initializer list
    // would copy the stores.
    for (const engine::PrefStore* store : {&memory, &reopened}) {
        // A conversion would give 5.0, so getting -1.0 proves that the stored int is not turned
        // into a float.
        EXPECT_EQ(store->GetFloat("AS_INT", -1.0f), -1.0f);
        EXPECT_EQ(store->GetString("AS_INT", "d"), "d");
        EXPECT_EQ(store->GetInt("AS_FLOAT", -1), -1);
        EXPECT_EQ(store->GetString("AS_FLOAT", "d"), "d");
        // The text "7" would parse as a number, yet the reader still gets the fallback.
        EXPECT_EQ(store->GetInt("AS_STRING", -1), -1);
        EXPECT_EQ(store->GetFloat("AS_STRING", -1.0f), -1.0f);
        EXPECT_EQ(store->GetInt("RETYPED", -1), -1);
        EXPECT_EQ(store->GetString("RETYPED"), "three");
        EXPECT_TRUE(store->HasKey("AS_INT")) << "the key exists whatever type is asked";
    }
}

TEST_F(PrefStoreTest, DeletionsArePersisted) {
    {
        engine::PrefStore store(file);
        store.SetInt("KEEP", 1);
        store.SetInt("DROP", 2);
        store.SetString("DROP_TOO", "x");
        // Puts all three keys into the file first, so the deletions below have stored rows to
        // remove and are not just cancelled sets.
        store.Save();
        store.DeleteKey("DROP");
        store.DeleteKey("DROP_TOO");
        // Deleting a key that does not exist is allowed and changes nothing.
        store.DeleteKey("NEVER_SET");
        EXPECT_FALSE(store.HasKey("DROP"));
        EXPECT_EQ(store.GetInt("DROP", -1), -1);
        store.EndFrame();
    }
    {
        engine::PrefStore store(file);
        EXPECT_EQ(store.GetInt("KEEP"), 1);
        EXPECT_FALSE(store.HasKey("DROP"));
        EXPECT_FALSE(store.HasKey("DROP_TOO"));
        // At this point the store holds only what it read from the file, so KEEP has to disappear
        // from there as well as from memory.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("KEEP"));
        store.SetInt("AFTER", 3);  // set after DeleteAll in the same frame: kept
        store.EndFrame();
    }
    engine::PrefStore store(file);
    EXPECT_FALSE(store.HasKey("KEEP"));
    EXPECT_EQ(store.GetInt("AFTER"), 3);
}

TEST_F(PrefStoreTest, EndFrameWritesTheFileOnlyWhenSomethingChanged) {
    engine::PrefStore store(file);
    store.SetInt("COIN_COUNT", 1);
    store.Save();
    // The same reader serves the whole test, because data_version values can only be compared
    // within one connection.
    FileReader reader(file);
    int version = reader.DataVersion();

    store.EndFrame();
    EXPECT_EQ(reader.DataVersion(), version) << "an unchanged frame commits nothing";
    // The value equals the one already stored, so this set must not mark anything as changed.
    store.SetInt("COIN_COUNT", 1);
    store.DeleteKey("NEVER_SET");
    store.EndFrame();
    EXPECT_EQ(reader.DataVersion(), version) << "writing the stored value again is no change";

    store.SetInt("COIN_COUNT", 2);
    // Two sets of one key within a frame: only the last, 3, may reach the file.
    store.SetInt("COIN_COUNT", 3);
    EXPECT_EQ(reader.StoredInt("COIN_COUNT"), 1) << "nothing reaches the file before the frame ends";
    store.EndFrame();
    EXPECT_EQ(reader.StoredInt("COIN_COUNT"), 3) << "committed at the end of the frame";
    EXPECT_NE(reader.DataVersion(), version);
    // Takes a new baseline after the commit, so the last check measures the empty frame alone.
    version = reader.DataVersion();

    store.EndFrame();
    EXPECT_EQ(reader.DataVersion(), version);
}

TEST_F(PrefStoreTest, SyncFoldsTheJournalIntoTheFile) {
    engine::PrefStore store(file);
    for (int i = 0; i < 500; ++i) {
        store.SetString("KEY_" + std::to_string(i), std::string(100, 'v'));
        // Ending a frame on each pass makes 500 small commits, so the journal has something to
        // fold.
        store.EndFrame();
    }
    std::filesystem::path journal = file;
    journal += "-wal";
    // The journal must hold data before Sync, or its being empty afterwards would prove nothing.
    // The check for size 0 also relies on Sync leaving the file in place, as file_size throws on a
    // missing one.
    ASSERT_GT(std::filesystem::file_size(journal), 0u) << "frames commit to the journal";
    store.Sync();
    EXPECT_EQ(std::filesystem::file_size(journal), 0u);
    // The main file alone now holds everything.
    const std::filesystem::path copy = dir.Path() / "copy.db";
    // Copies the main file without its "-wal" companion, so a row still in the journal would be
    // absent from the copy.
    std::filesystem::copy_file(file, copy);
    engine::PrefStore fromCopy(copy);
    // The last key written is the one most likely to be left in the journal if folding stopped
    // early.
    EXPECT_EQ(fromCopy.GetString("KEY_499"), std::string(100, 'v'));
}

TEST(PrefStoreMemoryTest, AStoreWithoutAFileKeepsValuesInMemory) {
    testsupport::LogCapture log;
    // Built without a path, so the store has nowhere to write.
    engine::PrefStore store;
    EXPECT_TRUE(store.FilePath().empty());
    store.SetInt("A", 1);
    store.DeleteAll();
    // Set after DeleteAll, so it must survive while "A" does not, the same order rule as for a
    // store with a file.
    store.SetString("B", "b");
    store.EndFrame();
    // With no file, ending a frame and syncing must neither fail nor log an error, so callers need
    // no special case for such a store.
    store.Sync();
    EXPECT_FALSE(store.HasKey("A"));
    EXPECT_EQ(store.GetString("B"), "b");
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
