#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "backend/storage/database.h"

namespace backend {

/// The most that a table which callers fill may hold, and what one of its rows costs: a fixed number of bytes and the
/// bytes of some of its columns. Its rows and bytes are counted in `table_sizes` by triggers made from this alone (see
/// `CountSize`), so a column counted here is counted alike when a row comes, changes or goes.
struct TableBound {
    const char* table;
    std::int64_t rows;
    std::int64_t bytes;
    /// What a row costs besides the columns below: its numbers, and its share of the indexes.
    std::int64_t rowBytes;
    /// The columns, separated by spaces, whose bytes a row costs.
    const char* columns;
    /// The column that names whose a row is, where rows belong to someone.
    const char* owner = nullptr;
};

/// The table that the triggers of each bounded table keep up to date.
inline constexpr Sql TableSizeTables = R"(
    CREATE TABLE IF NOT EXISTS table_sizes (
        name TEXT PRIMARY KEY, rows INTEGER NOT NULL, bytes INTEGER NOT NULL))";

/// The rows and the bytes that a table holds.
using TableSizes = std::pair<std::int64_t, std::int64_t>;

/// The statements that count a table: a fresh count, the triggers of a row that comes, changes and goes, the removal
/// of those triggers, and the count of the rows of one owner.
enum class SizeStatement { Count, Added, Changed, Removed, Drop, Held };

/// Counts the table once and keeps the count with triggers made from `Bound`. Where the database holds triggers that
/// differ from these (made by an older version, or before a column was added to the count), they are made again and
/// the table is counted afresh. Call it after the table is made.
template <const TableBound& Bound>
void CountSize(Database& database);

/// The rows and the bytes of the table that belong to `owner`.
template <const TableBound& Bound>
TableSizes HeldBy(Database& database, std::int64_t owner);

/// The rows and the bytes that the table holds now.
TableSizes TableSize(Database& database, const char* table);
/// Deletes with `dropOldest`, which deletes the rows to go first, until the table is within its bound.
void KeepWithin(Database& database, const TableBound& bound, Sql dropOldest, const std::vector<SqlValue>& values = {});
/// After a write that found the table at `before`: makes room as `KeepWithin` does, with `dropFirst` deleting only what
/// may go to make room, and says whether the write must be undone, as one that left the table over its bound and
/// larger, in rows or bytes, than it found it. A write that does not add to a full table is always taken.
[[nodiscard]] bool IsRefused(Database& database, const TableBound& bound, TableSizes before, Sql dropFirst,
                             const std::vector<SqlValue>& values = {});

namespace table_size_detail {

/// The statements of `SizeStatement`, in its order.
using SizeStatements = std::array<Sql, 5>;
void CountSize(Database& database, const TableBound& bound, const SizeStatements& statements);

/// A statement's text as it is made at compile time.
struct StatementText {
    static constexpr std::size_t Capacity = 2048;
    std::array<char, Capacity> chars{};
    std::size_t size = 0;

    constexpr StatementText& operator<<(std::string_view text) {
        for (const char c : text) chars.at(size++) = c;
        return *this;
    }
    constexpr StatementText& operator<<(std::int64_t number) {
        char digits[20] = {};
        std::size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + number % 10);
            number /= 10;
        } while (number > 0);
        while (count > 0) chars.at(size++) = digits[--count];
        return *this;
    }
};

/// Each column of `bound`, of the row named `row` ("NEW.", "OLD.", or "" for the table's own), between `before` and
/// `after`, joined by `between`.
constexpr void EachColumn(StatementText& text, const TableBound& bound, std::string_view before, std::string_view row,
                          std::string_view after, std::string_view between) {
    std::string_view columns = bound.columns;
    bool isFirst = true;
    while (!columns.empty()) {
        const std::size_t end = std::min(columns.find(' '), columns.size());
        if (end > 0) {
            text << (isFirst ? "" : between) << before << row << columns.substr(0, end) << after;
            isFirst = false;
        }
        columns.remove_prefix(std::min(end + 1, columns.size()));
    }
}

/// What the row named `row` costs.
constexpr void RowBytes(StatementText& text, const TableBound& bound, std::string_view row) {
    text << "(" << bound.rowBytes << " + ";
    EachColumn(text, bound, "length(CAST(", row, " AS BLOB))", " + ");
    text << ")";
}

constexpr StatementText Statement(const TableBound& bound, SizeStatement statement) {
    const std::string_view table = bound.table;
    StatementText text;
    const auto trigger = [&](std::string_view name, std::string_view when) -> StatementText& {
        return text << "CREATE TRIGGER " << table << name << " AFTER " << when;
    };
    const auto count = [&](std::string_view change, std::string_view sign, std::string_view row) {
        text << " ON " << table << " BEGIN UPDATE table_sizes SET " << change << "bytes = bytes " << sign << " ";
        RowBytes(text, bound, row);
    };
    switch (statement) {
        case SizeStatement::Count:
            text << "INSERT OR REPLACE INTO table_sizes SELECT '" << table << "', COUNT(*), COALESCE(SUM(";
            RowBytes(text, bound, "");
            text << "), 0) FROM " << table;
            return text;
        case SizeStatement::Added:
            trigger("_added", "INSERT");
            count("rows = rows + 1, ", "+", "NEW.");
            break;
        case SizeStatement::Changed:
            trigger("_changed", "UPDATE OF ");
            EachColumn(text, bound, "", "", "", ", ");
            count("", "+", "NEW.");
            text << " - ";
            RowBytes(text, bound, "OLD.");
            break;
        case SizeStatement::Removed:
            trigger("_removed", "DELETE");
            count("rows = rows - 1, ", "-", "OLD.");
            break;
        case SizeStatement::Held:
            if (!bound.owner) return text;
            text << "SELECT COUNT(*), COALESCE(SUM(";
            RowBytes(text, bound, "");
            return text << "), 0) FROM " << table << " WHERE " << bound.owner << " = ?";
        case SizeStatement::Drop:
            return text << "DROP TRIGGER IF EXISTS " << table << "_added; DROP TRIGGER IF EXISTS " << table
                        << "_changed; DROP TRIGGER IF EXISTS " << table << "_removed";
    }
    return text << " WHERE name = '" << table << "'; END";
}

/// The text of `Which` for `Bound`, ended by a null, and no longer than it.
template <const TableBound& Bound, SizeStatement Which>
inline constexpr auto Text = [] {
    constexpr StatementText made = Statement(Bound, Which);
    std::array<char, made.size + 1> text{};
    for (std::size_t index = 0; index < made.size; ++index) text[index] = made.chars[index];
    return text;
}();

}  // namespace table_size_detail

template <const TableBound& Bound>
void CountSize(Database& database) {
    using table_size_detail::Text;
    table_size_detail::CountSize(
        database, Bound,
        {Sql(Text<Bound, SizeStatement::Count>.data()), Sql(Text<Bound, SizeStatement::Added>.data()),
         Sql(Text<Bound, SizeStatement::Changed>.data()), Sql(Text<Bound, SizeStatement::Removed>.data()),
         Sql(Text<Bound, SizeStatement::Drop>.data())});
}

template <const TableBound& Bound>
TableSizes HeldBy(Database& database, std::int64_t owner) {
    static_assert(Bound.owner, "the table names no owner of its rows");
    const auto held = database.QueryOne(Sql(table_size_detail::Text<Bound, SizeStatement::Held>.data()), {owner});
    return {held->Integer(0), held->Integer(1)};
}

}  // namespace backend
