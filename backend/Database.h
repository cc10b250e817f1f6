#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/codec/Json.h"
#include "base/files/FileSystem.h"

struct sqlite3;

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The text of a statement. It can only be made from a constant, so no input can become part of it.
struct Sql {
    consteval Sql(const char* constant) : text(constant) {}

    const char* text;
};

/// An SQLite database. Values go in through the statement's `?` marks, and each row comes out as a JSON object with a
/// member for each column, which `Codec::FromJson` turns into a record. Whatever fails throws a `DatabaseError`.
class Database {
public:
    using Values = std::vector<Json>;

    /// With an empty path it lives in memory.
    explicit Database(const Path& file);

    /// Runs any number of statements that take no values.
    void RunScript(Sql script);
    /// Gives the number of rows that were changed.
    int Execute(Sql statement, const Values& values = {});
    std::vector<Json> Query(Sql statement, const Values& values = {});
    std::optional<Json> QueryOne(Sql statement, const Values& values = {});

    /// Keeps all that `work` changes or, when it throws, none of it.
    void Transact(const std::function<void()>& work);

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};
