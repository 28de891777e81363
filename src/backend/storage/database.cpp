/*
 * Runs SQL against one SQLite file over a single connection. The constructor opens the file, and
 * replaces it if SQLite finds it damaged. After that, queries and updates go through one path that
 * looks up a kept prepared statement, binds the values, steps it to the end and copies the rows
 * out. Because the rows are copied, a caller may run further statements, even the same one, while
 * looping over a result. SQLite failures surface as exceptions, which is what makes a transaction
 * roll back.
 */
#include "backend/storage/database.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/base/files.h"

namespace backend {
namespace {

constexpr int BusyMilliseconds = 2000;

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::nullptr_t) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    // SQLITE_STATIC makes SQLite read the caller's own bytes, so the text must stay alive and
    // unchanged until the statement is rewound.
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
};

SqlValue ReadColumn(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return nullptr;
    if (type == SQLITE_INTEGER) return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    if (type == SQLITE_FLOAT) return sqlite3_column_double(statement, column);
    // Text and blobs both end up as a string. An empty blob comes back as a null pointer with
    // length 0, which still makes a valid empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
}

/// Leaves a kept statement ready for its next use: reset, and bound to nothing, since it was bound to the caller's
/// values without a copy.
struct Rewind {
    sqlite3_stmt* statement;

    ~Rewind() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

Database::Database(const std::filesystem::path& file) {
    // The database and the journals beside it are written in place, so a link inside the data folder would carry the
    // writes, and the permissions below, out of it.
    for (const char* companion : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::path path = file;
        // Appends to the file name itself, giving "backend.db-wal"; the operator / would name a
        // child of the file.
        path += companion;
        if (const std::error_code error = engine::LinkInDataFolder(path, true)) {
            throw std::system_error(error, "database: " + path.string());
        }
    }
    int status = Open(file);
    // Only damage leads to a fresh start. Other failures, such as a locked file, leave the file
    // where it is and throw below.
    if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT) {
        _connection.reset();
        engine::SetAside(file);
        status = Open(file);
    }
    Check(status);
}

int Database::Open(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    // Without SQLite's own lock around each call: a connection is used by one thread at a time.
    const int status = sqlite3_open_v2(file.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Kept before the status is looked at: SQLite hands out a connection even when opening fails,
    // and Check reads its message from there.
    _connection.reset(connection, sqlite3_close);
    if (status != SQLITE_OK) return status;
    using std::filesystem::perms;
    // Comes before the switch to WAL, since SQLite gives the journals it creates the permissions
    // of the database file.
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    // Recursive triggers, so that a row that a REPLACE deletes is counted out of its table's size too.
    return sqlite3_exec(connection,
                        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON; "
                        "PRAGMA recursive_triggers = ON",
                        nullptr, nullptr, nullptr);
}

void Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(_connection.get()));
}

void Database::Script(Sql statements) {
    Check(sqlite3_exec(_connection.get(), statements.text, nullptr, nullptr, nullptr));
}

// Compiles only the first statement of a text, so several at once must go through Script.
sqlite3_stmt* Database::Prepared(Sql statement) {
    if (const auto kept = _prepared.find(statement.text); kept != _prepared.end()) return kept->second.get();
    sqlite3_stmt* prepared = nullptr;
    const int status =
        sqlite3_prepare_v3(_connection.get(), statement.text, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    Statement owner(prepared, sqlite3_finalize);
    Check(status);
    return _prepared.emplace(statement.text, std::move(owner)).first->second.get();
}

std::vector<Row> Database::Query(Sql statement, const std::vector<SqlValue>& values) {
    sqlite3_stmt* const prepared = Prepared(statement);
    const Rewind rewind{prepared};

    int index = 0;
    // Parameters count from 1. One value too many throws, while a parameter left without a value
    // reads as NULL.
    for (const SqlValue& value : values) Check(std::visit(Binder{prepared, ++index}, value));

    std::vector<Row> rows;
    int status;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.columns.push_back(ReadColumn(prepared, column));
        }
    }
    Check(status);
    return rows;
}

std::optional<Row> Database::QueryOne(Sql statement, const std::vector<SqlValue>& values) {
    std::vector<Row> rows = Query(statement, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

int Database::Execute(Sql statement, const std::vector<SqlValue>& values) {
    Query(statement, values);
    // The count is that of the latest INSERT, UPDATE or DELETE; after other statements, such as
    // BEGIN, it is left over from before.
    return sqlite3_changes(_connection.get());
}

void Database::Transaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
    // halfway through the work. Transactions do not nest: a BEGIN inside one throws.
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // The result is ignored so that a failing rollback cannot hide the exception being passed
        // on.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace backend
