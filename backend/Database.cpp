/*
 * Wraps one SQLite connection, which the constructor opens and sets up. A statement with values
 * goes through Query, which prepares it, binds the values by position, steps it to its end and
 * collects the rows; Execute and QueryOne are built on that. Check turns SQLite's result codes
 * into exceptions, and Transact relies on exceptions to know when to roll back.
 */
#include "backend/Database.h"

#include <sqlite3.h>

namespace {

constexpr int BusyTimeoutMilliseconds = 2000;

int Bind(sqlite3_stmt* statement, int position, const Json& value) {
    if (value.IsNull()) return sqlite3_bind_null(statement, position);
    // Integers are tested before other numbers, since a double cannot hold every one beyond 2^53,
    // such as 9007199254740993.
    if (value.IsInteger()) return sqlite3_bind_int64(statement, position, value.AsInt64());
    if (value.IsNumber()) return sqlite3_bind_double(statement, position, value.AsDouble());
    const std::string text = value.IsString() ? value.AsString() : value.Dump();
    // SQLITE_TRANSIENT has SQLite copy the text, which is gone by the time the statement is
    // stepped.
    return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Json ValueAt(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return nullptr;
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default:
            // The text is asked for before its length, because that call may convert the value and
            // so change the length.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(text, text + sqlite3_column_bytes(statement, column));
    }
}

Json RowOf(sqlite3_stmt* statement) {
    Json row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row[sqlite3_column_name(statement, column)] = ValueAt(statement, column);
    }
    return row;
}

}  // namespace

Database::Database(const Path& file) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    // SQLite can give a handle even when opening fails; owning it first lets Check read its
    // message and still gets it closed.
    _connection.reset(connection);
    Check(result);

    // It holds the key that signs the tokens.
    using std::filesystem::perms;
    std::error_code ignored;
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write, ignored);

    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
    // In the game's process a request is served within a frame, which must not wait for the disk.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
}

void Database::RunScript(Sql script) {
    Check(sqlite3_exec(_connection.get(), script.text, nullptr, nullptr, nullptr));
}

int Database::Execute(Sql statement, const Values& values) {
    Query(statement, values);
    // SQLite counts for the latest INSERT, UPDATE or DELETE, so the number says nothing about
    // another kind of statement.
    return sqlite3_changes(_connection.get());
}

std::vector<Json> Database::Query(Sql statement, const Values& values) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), statement.text, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);

    int position = 0;
    // SQLite numbers its marks from 1. Marks left without a value read as NULL, and a value too
    // many throws.
    for (const Json& value : values) Check(Bind(prepared, ++position, value));

    std::vector<Json> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(RowOf(prepared));
    Check(result);
    return rows;
}

std::optional<Json> Database::QueryOne(Sql statement, const Values& values) {
    std::vector<Json> rows = Query(statement, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Database::Transact(const std::function<void()>& work) {
    // The write lock is taken at the start, so any wait for another process comes before the work.
    // Transactions do not nest: a route's handler already runs in one, and a second BEGIN would
    // throw.
    RunScript("BEGIN IMMEDIATE");
    try {
        work();
        RunScript("COMMIT");
    } catch (...) {
        // This does not go through RunScript, whose own exception would replace the one being
        // passed on.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) throw DatabaseError(sqlite3_errmsg(_connection.get()));
}
