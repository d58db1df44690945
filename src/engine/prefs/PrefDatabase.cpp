#include "engine/prefs/PrefDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

// "TPRF": marks the file as this game's preference store.
constexpr int kApplicationId = 0x54505246;
constexpr int kSchemaVersion = 1;
// The value column has no declared type so SQLite keeps each value exactly as bound
// (a declared type would convert numeric-looking strings).
constexpr std::string_view kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
    "type INTEGER NOT NULL CHECK (type BETWEEN 0 AND 2), value) WITHOUT ROWID";
// 4096 pages of 4 KiB: a journal this long is checkpointed even during play.
constexpr int kJournalBoundPages = 4096;
// Short: a busy file makes the commit fail and be retried at the next one rather
// than stall a frame.
constexpr int kBusyTimeoutMs = 10;

// Only a fault of the surroundings (a busy or locked file, a folder or file that cannot
// be reached, a full disk, no memory) is worth a retry with the same file. Every other
// refusal is the file's own (corrupt, not a database, an unsupported format after a
// damaged header, a broken schema): it would be refused again at every start, so it is
// set aside and replaced.
PrefOpenStatus StatusOf(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_INTERRUPT:
        case SQLITE_PROTOCOL:
            return PrefOpenStatus::Failed;
        default:
            return PrefOpenStatus::Rejected;
    }
}

// Runs a query whose first row's first column is an integer.
int QueryInt(sqlite3* db, std::string_view sql, int& out) {
    SqliteStatement statement(db, sql);
    if (!statement.Valid()) {
        return sqlite3_errcode(db);
    }
    const int rc = statement.Step();
    if (rc != SQLITE_ROW) {
        return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
    }
    out = sqlite3_column_int(statement.Get(), 0);
    return SQLITE_OK;
}

struct Inspection {
    PrefOpenStatus status = PrefOpenStatus::Failed;
    bool empty = false;  // a database with nothing in it: ours to initialise
};

// Reads the header fields and the schema without writing anything.
Inspection Inspect(sqlite3* db) {
    int applicationId = 0;
    int schemaVersion = 0;
    int rc = QueryInt(db, "PRAGMA application_id", applicationId);
    if (rc == SQLITE_OK) {
        rc = QueryInt(db, "PRAGMA user_version", schemaVersion);
    }
    if (rc != SQLITE_OK) {
        return {StatusOf(rc), false};
    }
    SqliteStatement schema(db, "SELECT type, name, sql FROM sqlite_schema");
    if (!schema.Valid()) {
        return {StatusOf(sqlite3_errcode(db)), false};
    }
    int entries = 0;
    bool ourTable = false;
    while ((rc = schema.Step()) == SQLITE_ROW) {
        ++entries;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(schema.Get(), 2));
        const std::string_view sql = text ? text : "";
        ourTable = ourTable || sql == kCreateTable;
    }
    if (rc != SQLITE_DONE) {
        return {StatusOf(rc), false};
    }
    if (entries == 0 && applicationId == 0 && schemaVersion == 0) {
        return {PrefOpenStatus::Ready, true};
    }
    if (applicationId != kApplicationId || schemaVersion != kSchemaVersion || entries != 1 ||
        !ourTable) {
        return {PrefOpenStatus::Rejected, false};
    }
    // A truncated or damaged file often shows only when its pages are walked.
    SqliteStatement check(db, "PRAGMA quick_check");
    if (!check.Valid()) {
        return {StatusOf(sqlite3_errcode(db)), false};
    }
    rc = check.Step();
    if (rc != SQLITE_ROW) {
        return {StatusOf(rc == SQLITE_DONE ? SQLITE_CORRUPT : rc), false};
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
    if (!verdict || std::string_view(verdict) != "ok") {
        return {PrefOpenStatus::Rejected, false};
    }
    return {PrefOpenStatus::Ready, false};
}

// Reads one row's value; false when the row does not hold a value of its stated type.
bool ReadValue(sqlite3_stmt* row, PrefValue& out) {
    const int column = sqlite3_column_type(row, 2);
    switch (sqlite3_column_int(row, 1)) {
        case 0: {
            if (column != SQLITE_INTEGER) {
                return false;
            }
            const sqlite3_int64 value = sqlite3_column_int64(row, 2);
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
                return false;
            }
            out = static_cast<int>(value);
            return true;
        }
        case 1:
            // SQLite stores NaN as NULL.
            if (column == SQLITE_NULL) {
                out = std::numeric_limits<float>::quiet_NaN();
                return true;
            }
            if (column != SQLITE_FLOAT) {
                return false;
            }
            out = static_cast<float>(sqlite3_column_double(row, 2));
            return true;
        case 2: {
            if (column != SQLITE_TEXT) {
                return false;
            }
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            out = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
            return true;
        }
        default:
            return false;
    }
}

// Reads every row `sql` selects (key, type, value); returns SQLITE_DONE or the error met.
int LoadValues(sqlite3* db, PrefMap& values, int& skipped,
               std::string_view sql = "SELECT key, type, value FROM prefs") {
    SqliteStatement select(db, sql);
    if (!select.Valid()) {
        return sqlite3_errcode(db);
    }
    int rc = SQLITE_ROW;
    while ((rc = select.Step()) == SQLITE_ROW) {
        sqlite3_stmt* row = select.Get();
        PrefValue value;
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT || !ReadValue(row, value)) {
            ++skipped;
            continue;
        }
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        values.insert_or_assign(
            std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(row, 0))), std::move(value));
    }
    return rc;
}

// The smallest key above every key that starts with the first `length` bytes of `key`:
// that prefix with its last byte raised (a byte at its top is dropped first). Empty
// when nothing lies above.
std::string PastPrefix(std::string key, std::size_t length) {
    key.resize(std::min(length, key.size()));
    while (!key.empty()) {
        auto& last = reinterpret_cast<unsigned char&>(key.back());
        if (last < 0xff) {
            ++last;
            return key;
        }
        key.pop_back();
    }
    return key;
}

// Reads forward in key order; where a damaged page stops the walk, it seeks again past
// the last key read, first just past it and then past ever shorter prefixes of it, so
// the walk goes on behind the damage instead of ending there.
void SalvageForward(sqlite3* db, PrefMap& values) {
    SqliteStatement select(db, "SELECT key, type, value FROM prefs WHERE key >= ?1 ORDER BY key");
    if (!select.Valid()) return;
    // A bound on the seeks, which each cost one descent of the tree.
    constexpr int kMaxSeeks = 4096;
    std::string from;
    std::string good;            // the last key read
    std::size_t keep = 0;        // bytes of `good` the next seek keeps
    for (int seek = 0; seek < kMaxSeeks; ++seek) {
        sqlite3_stmt* row = select.Get();
        sqlite3_bind_text(row, 1, from.data(), static_cast<int>(from.size()), SQLITE_TRANSIENT);
        bool advanced = false;
        int rc = SQLITE_ROW;
        while ((rc = select.Step()) == SQLITE_ROW) {
            PrefValue value;
            if (sqlite3_column_type(row, 0) != SQLITE_TEXT) continue;
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            good.assign(key, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
            advanced = true;
            if (ReadValue(row, value)) values.insert_or_assign(good, std::move(value));
        }
        select.Reset();
        if (rc == SQLITE_DONE) return;
        // Past the last key read; when that lands on damage again, past a shorter prefix.
        keep = advanced ? good.size() : (keep == 0 ? 0 : keep - 1);
        std::string next = PastPrefix(good.empty() ? from : good, keep == 0 ? 1 : keep);
        if (next.empty() || next <= from) return;
        from = std::move(next);
    }
}

int Exec(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

// Makes an empty database ours: header fields and table in one transaction.
int Initialise(sqlite3* db) {
    const std::string sql = "BEGIN IMMEDIATE; PRAGMA application_id = " +
                            std::to_string(kApplicationId) + "; PRAGMA user_version = " +
                            std::to_string(kSchemaVersion) + "; " + std::string(kCreateTable) +
                            "; COMMIT;";
    const int rc = Exec(db, sql);
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) {
        Exec(db, "ROLLBACK");
    }
    return rc;
}

}  // namespace

PrefDatabase::Opened PrefDatabase::Open(const std::filesystem::path& file) {
    Opened result;
    sqlite3* raw = nullptr;
    const int openRc = sqlite3_open_v2(file.c_str(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE |
                                           SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
                                       nullptr);
    if (openRc != SQLITE_OK) {
        sqlite3_close(raw);
        result.status = PrefOpenStatus::Failed;
        return result;
    }
    // Owned from here, so every early return closes the connection.
    std::unique_ptr<PrefDatabase> database(new PrefDatabase(raw));
    // Closing must not checkpoint a journal into a file we are about to reject.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    const Inspection inspection = Inspect(raw);
    if (inspection.status != PrefOpenStatus::Ready) {
        result.status = inspection.status;
        return result;
    }
    // WAL: a commit appends to the journal and a killed process leaves the last
    // complete commit readable. NORMAL: no flush to the device per frame; explicit
    // saves and checkpoints flush. Automatic checkpoints off: Sync() runs them.
    int rc = Exec(raw, "PRAGMA journal_mode = WAL");
    if (rc == SQLITE_OK && inspection.empty) {
        rc = Initialise(raw);
    }
    if (rc == SQLITE_OK) {
        rc = Exec(raw,
                  "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0; "
                  "PRAGMA journal_size_limit = 1048576");
    }
    if (rc == SQLITE_OK) {
        rc = LoadValues(raw, result.values, result.skippedRows);
        rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    if (rc != SQLITE_OK) {
        result.status = StatusOf(rc);
        result.values.clear();
        return result;
    }
    if (!database->Prepare()) {
        result.status = StatusOf(sqlite3_errcode(raw));
        result.values.clear();
        return result;
    }
    // Set after the pragma above, which would otherwise replace it.
    sqlite3_wal_hook(raw, &PrefDatabase::OnJournalCommit, database.get());
    // Ours now: a clean close may fold the journal in.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    result.status = PrefOpenStatus::Ready;
    result.database = std::move(database);
    return result;
}

PrefMap PrefDatabase::Salvage(const std::filesystem::path& file) {
    PrefMap values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return values;
    }
    // Read only: nothing may be folded into or written over the file set aside.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Exec(db, "PRAGMA query_only = 1");
    int schemaVersion = 0;
    // A newer schema may mean other things by the same rows: it is kept aside untouched.
    if (QueryInt(db, "PRAGMA user_version", schemaVersion) != SQLITE_OK || schemaVersion <= kSchemaVersion) {
        int skipped = 0;
        // Forwards, seeking past each damaged stretch, then backwards from the end down
        // to the last one: every row that is not on a damaged page reads one way or the
        // other.
        SalvageForward(db, values);
        LoadValues(db, values, skipped, "SELECT key, type, value FROM prefs ORDER BY key DESC");
    }
    sqlite3_close(db);
    std::error_code ignored;
    std::filesystem::path index = file;
    index += "-shm";
    std::filesystem::remove(index, ignored);
    return values;
}

PrefDatabase::PrefDatabase(sqlite3* db) : db_(db) {}

PrefDatabase::~PrefDatabase() {
    // Statements first: a connection with live statements does not close.
    begin_ = {};
    commit_ = {};
    rollback_ = {};
    upsert_ = {};
    erase_ = {};
    eraseAll_ = {};
    sqlite3_close(db_);
}

bool PrefDatabase::Prepare() {
    begin_ = SqliteStatement(db_, "BEGIN IMMEDIATE");
    commit_ = SqliteStatement(db_, "COMMIT");
    rollback_ = SqliteStatement(db_, "ROLLBACK");
    upsert_ = SqliteStatement(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    erase_ = SqliteStatement(db_, "DELETE FROM prefs WHERE key = ?1");
    eraseAll_ = SqliteStatement(db_, "DELETE FROM prefs");
    return begin_.Valid() && commit_.Valid() && rollback_.Valid() && upsert_.Valid() &&
           erase_.Valid() && eraseAll_.Valid();
}

bool PrefDatabase::Commit(const PrefChanges& changes, bool durable) {
    // A full flush of the journal at this commit also covers earlier frames' commits.
    if (durable && Exec(db_, "PRAGMA synchronous = FULL") != SQLITE_OK) {
        return false;
    }
    bool ok = begin_.Run() == SQLITE_DONE;
    if (ok && changes.clearAll) {
        ok = eraseAll_.Run() == SQLITE_DONE;
    }
    for (auto it = changes.keys.begin(); ok && it != changes.keys.end(); ++it) {
        const std::string& key = it->first;
        if (!it->second) {
            sqlite3_bind_text(erase_.Get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            ok = erase_.Run() == SQLITE_DONE;
            continue;
        }
        const PrefValue& value = *it->second;
        sqlite3_stmt* upsert = upsert_.Get();
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, static_cast<int>(value.index()));
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int(upsert, 3, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            sqlite3_bind_double(upsert, 3, static_cast<double>(*real));
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        ok = upsert_.Run() == SQLITE_DONE;
    }
    ok = ok && commit_.Run() == SQLITE_DONE;
    if (!ok && !sqlite3_get_autocommit(db_)) {
        rollback_.Run();
    }
    if (durable) {
        Exec(db_, "PRAGMA synchronous = NORMAL");
    }
    if (ok) {
        unflushed_ = !durable;
    }
    return ok;
}

bool PrefDatabase::Checkpoint(bool truncate) {
    int journalFrames = 0;
    int copiedFrames = 0;
    const int rc = sqlite3_wal_checkpoint_v2(
        db_, "main", truncate ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE,
        &journalFrames, &copiedFrames);
    if (rc != SQLITE_OK) {
        return false;
    }
    // A checkpoint flushes the journal before copying it and the file after.
    unflushed_ = false;
    journalPages_ = truncate ? 0 : journalFrames - copiedFrames;
    return true;
}

bool PrefDatabase::JournalOverBound() const { return journalPages_ >= kJournalBoundPages; }

int PrefDatabase::OnJournalCommit(void* self, sqlite3*, const char*, int pages) {
    static_cast<PrefDatabase*>(self)->journalPages_ = pages;
    return SQLITE_OK;
}

}  // namespace engine
