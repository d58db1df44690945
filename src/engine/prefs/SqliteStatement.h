#pragma once
// One prepared SQLite statement, finalised with the object. Prepared once and reused
// with Reset(), so a commit compiles no SQL.

#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStatement {
public:
    SqliteStatement() = default;
    // Prepares `sql` on `db`; check Valid() (the SQLite error stays readable on `db`).
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Valid() const { return statement_ != nullptr; }
    sqlite3_stmt* Get() const { return statement_; }

    // Steps once; returns the SQLite result code (SQLITE_ROW, SQLITE_DONE or an error).
    int Step();
    // Steps to the end of a statement that returns no rows, then resets it; returns
    // SQLITE_DONE or the error met.
    int Run();
    // Makes the statement ready to run again and clears its bindings.
    void Reset();

private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
