#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

/// One row of an answer. A column must be read as what it holds; null reads as 0 or as empty.
struct Row {
    std::vector<SqlValue> columns;

    bool IsNull(std::size_t column) const { return columns.at(column).index() == 0; }
    std::int64_t Integer(std::size_t column) const { return Get<std::int64_t>(column); }
    double Real(std::size_t column) const { return Get<double>(column); }
    std::string Text(std::size_t column) const { return Get<std::string>(column); }

private:
    template <class T>
    T Get(std::size_t column) const {
        return IsNull(column) ? T() : std::get<T>(columns[column]);
    }
};

/// The text of a statement. It must be a constant, so nothing that a client sends can become part of it.
struct Sql {
    consteval Sql(const char* statement) : text(statement) {}

    const char* text;
};

/// An SQLite file, for one thread at a time. Each "?" of a statement is bound to the next value. Failures throw.
/// A statement is compiled once for the connection and kept; SQLite compiles it again by itself after a change of the
/// schema, such as a trigger added, so that it always does what its text says.
class Database {
public:
    /// The file is its owner's alone. One that is no database is set aside and begun afresh.
    explicit Database(const std::filesystem::path& file);

    /// Any number of statements without values, such as a service's tables.
    void Script(Sql statements);
    std::vector<Row> Query(Sql statement, const std::vector<SqlValue>& values = {});
    std::optional<Row> QueryOne(Sql statement, const std::vector<SqlValue>& values = {});
    /// The number of rows changed.
    int Execute(Sql statement, const std::vector<SqlValue>& values = {});
    /// Keeps all that `work` changes, or nothing if it throws.
    void Transaction(const std::function<void()>& work);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    int Open(const std::filesystem::path& file);
    void Check(int status) const;
    sqlite3_stmt* Prepared(Sql statement);

    std::shared_ptr<sqlite3> _connection;
    /// By the address of the text, which is a constant. Finalized before the connection closes.
    std::unordered_map<const char*, Statement> _prepared;
};

}  // namespace backend
