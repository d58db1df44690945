// The preference store facing bad files and failing writes: a file it cannot read is
// set aside intact under a timestamped name and the store starts empty; a write that
// fails keeps the values in memory and is retried.

#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exactly as stored. A file that cannot be opened yields an empty
// string instead of a failure, so a comparison of contents means something only when the file is
// known to exist.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are flushed before the
// caller opens the same path.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// "prefs.db.corrupt-YYYYMMDD-HHMMSS", with "-N" when that second's name was taken.
bool IsSetAsideName(const std::string& name) {
    const std::string prefix = "prefs.db.corrupt-";
    const std::string shape = "dddddddd-dddddd";
    // The length test guards the loop below, which indexes the name without bounds checks: 17
    // characters of prefix plus 15 of shape make 32 the shortest name that gets through.
    if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + shape.size()) {
        return false;
    }
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = name[prefix.size() + i];
        // A 'd' in the shape accepts one digit, and the dash accepts only itself. The cast is
        // needed because isdigit is undefined for negative char values.
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != shape[i]) {
            return false;
        }
    }
    const std::string rest = name.substr(prefix.size() + shape.size());
    // The name may end here or carry a dash and at least one digit: "-2" passes, "-" alone fails
    // the size test, and "-2a" fails because the search finds the 'a'.
    return rest.empty() || (rest.size() > 1 && rest[0] == '-' &&
                            rest.find_first_not_of("0123456789", 1) == std::string::npos);
}

// Appends to the file name without a separator, so "prefs.db" with "-wal" gives "prefs.db-wal",
// the name SQLite uses for the write-ahead journal. The / operator would make a child path
// instead.
fs::path WithSuffix(fs::path path, const char* suffix) { return path += suffix; }

// A failed ASSERT returns from this helper only; the calling test is marked failed but carries on
// with its next line.
void Exec(sqlite3* db, const char* sql) {
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
}

// A database of some other program's, left with part of its data in its journal.
void WriteForeignDatabase(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Without this, closing the last connection would fold the journal into the main file and
    // remove it, and no row would be left in the journal alone.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Exec(db, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
             "CREATE TABLE scores (name TEXT, points INTEGER);"
             "INSERT INTO scores VALUES ('first', 10);");
    // Moves the table and its first row into the main file and empties the journal, so the insert
    // that follows is all the journal holds.
    Exec(db, "PRAGMA wal_checkpoint(TRUNCATE)");
    // The main file alone now has one row, and the main file with its journal has two. A count of
    // the rows therefore tells whether the journal stayed with its database.
    Exec(db, "INSERT INTO scores VALUES ('journal only', 20)");
    sqlite3_close(db);
}

// Returns -1 when the file cannot be opened or the query cannot run, which keeps a failure
// distinct from a real count of 0. Opening read-only also means that asking about a missing file
// does not create it.
int CountRows(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    int count = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        count = sqlite3_column_int(statement, 0);
    }
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

// A real store file with enough values to span many pages, journal folded in.
void WriteStoreFile(const fs::path& file) {
    engine::PrefStore store(file);
    for (int i = 0; i < 400; ++i) {
        // The value follows from the index, so a test can rebuild it without keeping a copy:
        // KEY_27 gets 200 times 'b', since 27 % 26 is 1.
        store.SetString("KEY_" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
    // Callers go on to cut or overwrite the main file only. Rows still in the journal would escape
    // that damage.
    store.Sync();
}

// One way to spoil a file: make writes it at the given path, and name labels the failures of that
// case.
struct BadFileCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    // False makes the test demand that no key survives; true makes it demand some, but fewer than
    // all 400.
    bool salvageable = false;  // some of its rows still read
};

std::vector<BadFileCase> BadFiles() {
    return {
        {"random bytes",
         [](const fs::path& file) {
             // A fixed seed gives the same bytes on each run, so a failure can be repeated.
             std::mt19937 random(7);
             std::string bytes(8192, '\0');
             for (char& byte : bytes) {
                 byte = static_cast<char>(random());
             }
             WriteBytes(file, bytes);
         }},
        {"truncated to half",
         [](const fs::path& file) {
             WriteStoreFile(file);
             fs::resize_file(file, fs::file_size(file) / 2);
         }},  // SQLite refuses every row of a file shorter than its header says
        {"one page of garbage in the middle",
         [](const fs::path& file) {
             WriteStoreFile(file);
             std::string bytes = ReadBytes(file);
             // The integer divisions round down to the start of a page: a file of 25 pages gives
             // 25 / 2 = 12 and offset 49152. The first page, with the header and schema, stays
             // whole.
             const std::size_t middle = bytes.size() / 4096 / 2 * 4096;
             std::mt19937 random(11);
             for (std::size_t i = middle; i < middle + 4096; ++i) bytes[i] = static_cast<char>(random());
             WriteBytes(file, bytes);
         },
         true},
        {"truncated inside the header",
         [](const fs::path& file) {
             WriteStoreFile(file);
             // SQLite's header takes 100 bytes, so 60 leaves not even that complete.
             fs::resize_file(file, 60);
         }},
        {"foreign schema", WriteForeignDatabase},
        {"unsupported file format (damaged header)",
         [](const fs::path& file) {
             WriteStoreFile(file);
             std::string bytes = ReadBytes(file);
             bytes[18] = 3;  // the file format numbers: a format SQLite does not know
             bytes[19] = 3;
             WriteBytes(file, bytes);
         }},
        {"preference table of a newer version",
         [](const fs::path& file) {
             WriteStoreFile(file);
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             // The rows themselves are untouched. The case is not marked salvageable, so the store
             // must take none of them over despite their being readable.
             Exec(db, "PRAGMA user_version = 2");
             sqlite3_close(db);
         }},
    };
}

class PrefStoreRecoveryTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    // Built from dir, which therefore has to be declared first.
    fs::path file = dir.Path() / "prefs.db";
};

TEST_F(PrefStoreRecoveryTest, AnUnreadableFileIsSetAsideAndTheStoreKeepsOnlyWhatStillReads) {
    for (const BadFileCase& c : BadFiles()) {
        SCOPED_TRACE(c.name);
        // Files set aside by the previous case, and the sound store it left at the same path,
        // would otherwise carry over into this one. The stores of that pass are closed by now, as
        // they live inside the loop body.
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        c.make(file);
        // Taken before the store opens, because opening moves the file away.
        const std::string oldBytes = ReadBytes(file);
        const bool hadJournal = fs::exists(WithSuffix(file, "-wal")) &&
                                fs::file_size(WithSuffix(file, "-wal")) > 0;
        const std::string oldJournal = hadJournal ? ReadBytes(WithSuffix(file, "-wal")) : "";

        // Started after make, since several cases open a store of their own to build the file and
        // only the messages of the opening below should count.
        testsupport::LogCapture log;
        {
            engine::PrefStore store(file);
            ASSERT_TRUE(store.SetAsidePath().has_value());
            const fs::path aside = *store.SetAsidePath();
            EXPECT_EQ(aside.parent_path(), file.parent_path());
            EXPECT_TRUE(IsSetAsideName(aside.filename().string())) << aside;
            // Must be an ASSERT: the next line indexes the first error.
            ASSERT_EQ(log.Errors().size(), 1u);
            EXPECT_EQ(log.Errors()[0], "Preference file is unreadable, set aside as " + aside.string());
            EXPECT_TRUE(ReadBytes(aside) == oldBytes) << "the old file is kept byte for byte";
            if (hadJournal) {
                EXPECT_TRUE(ReadBytes(WithSuffix(aside, "-wal")) == oldJournal)
                    << "its journal follows it under the matching name";
            }
            int kept = 0;
            for (int i = 0; i < 400; ++i) {
                const std::string key = "KEY_" + std::to_string(i);
                // A missing key is only counted, not failed, but a key that is present must have
                // its exact value. A row salvaged with altered contents is thus an error in each
                // case.
                if (!store.HasKey(key)) continue;
                ++kept;
                EXPECT_EQ(store.GetString(key), std::string(200, static_cast<char>('a' + i % 26))) << key;
            }
            if (c.salvageable) {
                EXPECT_GT(kept, 0) << "the rows on the pages that are left still read";
                EXPECT_LT(kept, 400);
            } else {
                EXPECT_EQ(kept, 0);
            }
            // Counted again after the reads, to show that they added no error to the one from
            // opening.
            EXPECT_EQ(log.Errors().size(), 1u);
            EXPECT_EQ(store.GetInt("COIN_COUNT", 5), 5);
            store.SetInt("COIN_COUNT", 40);
            // Commits the new value; the brace below then closes the store, so the reopening reads
            // it from the file.
            store.EndFrame();
        }
        // The fresh file is a sound store of its own.
        log.Clear();
        engine::PrefStore reopened(file);
        EXPECT_EQ(reopened.GetInt("COIN_COUNT"), 40);
        EXPECT_FALSE(reopened.SetAsidePath().has_value());
        EXPECT_TRUE(log.Errors().empty());
    }
}

TEST_F(PrefStoreRecoveryTest, ADamagedPageLosesOnlyItsOwnRowsAndEveryOtherKeepsItsType) {
    {
        engine::PrefStore store(file);
        for (int i = 0; i < 300; ++i) {
            const std::string n = std::to_string(i);
            // Keys sort in this order, so each page holds a run of them.
            const std::string key = "K" + std::string(3 - n.size(), '0') + n;
            // The three types take turns, so a page holds a mix of them. For i = 4 the key is
            // "K004" and the value 4.5; halves are exact in a float at this size, which allows
            // plain equality later.
            if (i % 3 == 0) store.SetInt(key, i);
            else if (i % 3 == 1) store.SetFloat(key, static_cast<float>(i) + 0.5f);
            else store.SetString(key, std::string(150, static_cast<char>('a' + i % 26)));
        }
        store.Sync();
    }
    // Garbage over one page in the middle of the file (neither the schema nor the root).
    std::string bytes = ReadBytes(file);
    const std::size_t page = 4096, pages = bytes.size() / page;
    // With at least seven pages the middle one has index 3 or higher, clear of the first pages.
    ASSERT_GT(pages, 6u);
    std::mt19937 random(5);
    // Overwrites exactly one page: with 9 pages that is index 4, bytes 16384 to 20479.
    for (std::size_t i = (pages / 2) * page; i < (pages / 2 + 1) * page; ++i) bytes[i] = static_cast<char>(random());
    WriteBytes(file, bytes);

    testsupport::LogCapture log;
    int kept = 0;
    {
        engine::PrefStore store(file);
        ASSERT_TRUE(store.SetAsidePath().has_value());
        ASSERT_EQ(log.Errors().size(), 1u);
        for (int i = 0; i < 300; ++i) {
            const std::string n = std::to_string(i);
            const std::string key = "K" + std::string(3 - n.size(), '0') + n;
            if (!store.HasKey(key)) continue;
            ++kept;
            // The stored numbers are never negative, so a fallback of -1 exposes a row that came
            // back under another type.
            if (i % 3 == 0) EXPECT_EQ(store.GetInt(key, -1), i) << key;
            else if (i % 3 == 1) EXPECT_EQ(store.GetFloat(key, -1), static_cast<float>(i) + 0.5f) << key;
            else EXPECT_EQ(store.GetString(key), std::string(150, static_cast<char>('a' + i % 26))) << key;
        }
    }
    // One page of some sixty rows is lost, not the store.
    EXPECT_GE(kept, 220);
    // Some loss is required too; otherwise the garbage would have missed the pages that hold rows
    // and the test would prove nothing.
    EXPECT_LT(kept, 300);
    // The rows kept are in the new file already, which is sound.
    log.Clear();
    // The test called neither EndFrame, Save nor Sync on the first store, so the rows found here
    // reached the new file without a request from the caller.
    engine::PrefStore reopened(file);
    EXPECT_FALSE(reopened.SetAsidePath().has_value());
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(reopened.HasKey("K000") || reopened.HasKey("K299"));
    int again = 0;
    for (int i = 0; i < 300; ++i) {
        const std::string n = std::to_string(i);
        again += reopened.HasKey("K" + std::string(3 - n.size(), '0') + n) ? 1 : 0;
    }
    EXPECT_EQ(again, kept);
}

TEST_F(PrefStoreRecoveryTest, ASetAsideDatabaseStaysReadableWithItsJournal) {
    WriteForeignDatabase(file);
    testsupport::LogCapture log;
    engine::PrefStore store(file);
    ASSERT_TRUE(store.SetAsidePath().has_value());
    // The row that only lived in the journal is still part of the moved database, and
    // the journal was not replayed into the new file.
    EXPECT_EQ(CountRows(*store.SetAsidePath(), "SELECT count(*) FROM scores"), 2);
    store.SetInt("A", 1);
    store.Save();
    // The 0 says more than that the table is absent: an unreadable file would give -1.
    EXPECT_EQ(CountRows(file, "SELECT count(*) FROM sqlite_schema WHERE name = 'scores'"), 0);
}

TEST_F(PrefStoreRecoveryTest, RepeatedRejectionsNeverReuseASetAsideName) {
    std::vector<fs::path> asides;
    for (int i = 0; i < 3; ++i) {
        // The passes can all fall within one second, when the timestamp alone no longer tells the
        // names apart. The attempt number in the text identifies each file afterwards.
        WriteBytes(file, "not a database, attempt " + std::to_string(i) + std::string(600, '#'));
        testsupport::LogCapture log;
        engine::PrefStore store(file);
        ASSERT_TRUE(store.SetAsidePath().has_value());
        asides.push_back(*store.SetAsidePath());
    }
    for (int i = 0; i < 3; ++i) {
        // The text before the number is 24 characters long, so 25 include the digit. A reused name
        // would have replaced an earlier attempt's contents, and its digit would not match.
        EXPECT_EQ(ReadBytes(asides[i]).substr(0, 25), "not a database, attempt " + std::to_string(i));
    }
}

TEST_F(PrefStoreRecoveryTest, AnUnwritableFolderKeepsValuesInMemoryAndRetries) {
    // A plain file where the folder should be: the folder cannot be created.
    const fs::path blocker = dir.Path() / "user";
    WriteBytes(blocker, "in the way");
    const fs::path blockedFile = blocker / "prefs.db";
    const std::string line =
        "Preference file could not be opened, preferences kept in memory: " + blockedFile.string();

    testsupport::LogCapture log;
    engine::PrefStore store(blockedFile);
    EXPECT_EQ(log.CountError(line), 1);
    store.SetInt("COIN_COUNT", 7);
    store.EndFrame();
    store.SetString("UNDO_INFO", "moves");
    store.EndFrame();
    // The third attempt with changes pending, after two frame ends. None of them may add an error
    // to the one logged at opening.
    store.Save();
    EXPECT_EQ(store.GetInt("COIN_COUNT"), 7);
    EXPECT_EQ(store.GetString("UNDO_INFO"), "moves");
    EXPECT_EQ(log.Errors().size(), 1u) << "one line for the whole run of failures";
    EXPECT_FALSE(store.SetAsidePath().has_value());

    // With the plain file gone the folder can be created, and the same store object has to recover
    // without being reopened.
    fs::remove(blocker);
    store.EndFrame();  // the changes are still pending: written now
    EXPECT_TRUE(log.HasInfo("Preference changes written after an earlier failure: " +
                            blockedFile.string()));
    // The first store is still open, so these values come from the commit in EndFrame and not from
    // a write at close.
    engine::PrefStore reopened(blockedFile);
    EXPECT_EQ(reopened.GetInt("COIN_COUNT"), 7);
    EXPECT_EQ(reopened.GetString("UNDO_INFO"), "moves");
}

TEST_F(PrefStoreRecoveryTest, ACommitThatFailsIsRetriedWhole) {
    testsupport::LogCapture log;
    engine::PrefStore store(file);
    store.SetInt("KEPT", 1);
    // KEPT has to be in the file before the lock is taken, so that its deletion is a change the
    // retry must carry out there.
    store.Save();

    // Another connection holding the write lock makes the store's commits fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Takes the write lock at once rather than at the first write, so it is certainly held when
    // the store tries to commit.
    Exec(other, "BEGIN IMMEDIATE");
    store.SetInt("COIN_COUNT", 9);
    store.DeleteKey("KEPT");
    store.EndFrame();
    // The second failure with the same pending changes; the count of 1 below shows that a repeat
    // is not logged again.
    store.EndFrame();
    EXPECT_EQ(log.CountError("Preference changes could not be written, kept in memory: " +
                             file.string()),
              1);
    EXPECT_EQ(store.GetInt("COIN_COUNT"), 9);
    EXPECT_FALSE(store.HasKey("KEPT"));
    Exec(other, "ROLLBACK");
    sqlite3_close(other);

    // No new change precedes this call, so both the set and the deletion must come from what the
    // failed commits left pending.
    store.EndFrame();
    EXPECT_TRUE(log.HasInfo("Preference changes written after an earlier failure: " + file.string()));
    engine::PrefStore reopened(file);
    EXPECT_EQ(reopened.GetInt("COIN_COUNT"), 9);
    EXPECT_FALSE(reopened.HasKey("KEPT"));
}

TEST_F(PrefStoreRecoveryTest, AFileLockedAtStartIsReadLaterUnderTheNewerChanges) {
    {
        engine::PrefStore store(file);
        store.SetInt("STORED", 1);
        store.SetInt("CHANGED", 1);
        store.SetInt("DELETED", 1);
        store.Sync();
    }
    // An exclusive holder keeps the store from even reading the file at first.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The locking mode has to be set before the transaction starts. In write-ahead mode an
    // exclusive transaction alone would still let other connections read.
    Exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");

    testsupport::LogCapture log;
    engine::PrefStore store(file);
    EXPECT_EQ(log.CountError("Preference file could not be opened, preferences kept in memory: " +
                             file.string()),
              1);
    EXPECT_FALSE(store.SetAsidePath().has_value()) << "a busy file is not a bad file";
    store.SetInt("CHANGED", 2);
    // The store has not read this key yet, but it must remember the deletion, or the late read
    // would bring the stored value back.
    store.DeleteKey("DELETED");
    store.EndFrame();

    Exec(other, "COMMIT");
    // Closing matters as well as committing: in exclusive locking mode a connection keeps its file
    // lock after the transaction ends.
    sqlite3_close(other);
    store.EndFrame();
    EXPECT_EQ(store.GetInt("STORED"), 1) << "values read late are merged in";
    EXPECT_EQ(store.GetInt("CHANGED"), 2) << "changes made meanwhile win";
    EXPECT_FALSE(store.HasKey("DELETED"));
    engine::PrefStore reopened(file);
    EXPECT_EQ(reopened.GetInt("STORED"), 1);
    EXPECT_EQ(reopened.GetInt("CHANGED"), 2);
    EXPECT_FALSE(reopened.HasKey("DELETED"));
}

}  // namespace
