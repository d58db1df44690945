#pragma once
// The SQLite side of the preference store: opens and checks the file, reads every
// value, and commits batches of changes in one transaction with prepared statements.
//
// The file is ours when it carries our application id, our schema version and exactly
// our one table; an empty file becomes ours. Anything else is reported as rejected
// without having been written to, so the caller can set it aside intact.

#include <filesystem>
#include <memory>

#include "engine/prefs/PrefChanges.h"
#include "engine/prefs/PrefMap.h"
#include "engine/prefs/SqliteStatement.h"

struct sqlite3;

namespace engine {

enum class PrefOpenStatus {
    Ready,     // the file is ours (or was empty and is now ours)
    Rejected,  // corrupt, truncated or not a preference file: untouched, set it aside
    Failed,    // could not be reached (missing folder, permissions, locked): try later
};

class PrefDatabase {
public:
    struct Opened {
        PrefOpenStatus status = PrefOpenStatus::Failed;
        std::unique_ptr<PrefDatabase> database;  // set when Ready
        PrefMap values;                          // every stored value, when Ready
        int skippedRows = 0;                     // rows that hold no readable value
    };

    // Opens (creating when missing) and checks `file`, reading every value.
    static Opened Open(const std::filesystem::path& file);
    // Every value that still reads, with its type, from a rejected file already moved to
    // `file` (rows on damaged pages are lost). Reads only; empty when nothing reads or the
    // file is of a newer schema.
    static PrefMap Salvage(const std::filesystem::path& file);
    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    // Writes `changes` in one transaction; on failure nothing is written. With
    // `durable` the journal is flushed to the device before returning (explicit
    // saves); otherwise the commit survives a killed process, not a power cut.
    bool Commit(const PrefChanges& changes, bool durable);
    // Copies the journal into the main file; `truncate` also empties the journal file.
    bool Checkpoint(bool truncate);
    // Whether the journal has grown past the size at which it is checkpointed even
    // during play (a bound on the file, reached only in very long sessions).
    bool JournalOverBound() const;
    // Whether commits were made since the last flush to the device.
    bool HasUnflushedCommits() const { return unflushed_; }

private:
    explicit PrefDatabase(sqlite3* db);
    bool Prepare();
    static int OnJournalCommit(void* self, sqlite3* db, const char* name, int pages);

    sqlite3* db_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    SqliteStatement upsert_;
    SqliteStatement erase_;
    SqliteStatement eraseAll_;
    int journalPages_ = 0;
    bool unflushed_ = false;
};

}  // namespace engine
