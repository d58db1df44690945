/*
 * Owns one sqlite3_stmt from prepare to finalize, with at most one owner: a move leaves the source
 * null, and finalizing null does nothing, so moved-from and failed objects can be destroyed.
 */
#include "engine/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    // The persistent flag tells SQLite that the statement will be kept and reused many times.
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(statement_);
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

int SqliteStatement::Step() { return sqlite3_step(statement_); }

int SqliteStatement::Run() {
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) {
        rc = sqlite3_step(statement_);
    }
    // The result is already held in rc, so resetting here cannot lose an error.
    Reset();
    return rc;
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    // A reset alone keeps the old bindings; once cleared, a parameter left unbound reads as NULL.
    sqlite3_clear_bindings(statement_);
}

}  // namespace engine
