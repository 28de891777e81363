/*
 * Holds tables to their bounds by running totals in `table_sizes`, so that a check reads one row
 * instead of scanning the table. `CountSize` comes first, as it makes the totals and the triggers
 * that the rest relies on. Deletions made to free room lower the totals through those triggers,
 * which is how `KeepWithin` sees its progress.
 */
#include "backend/storage/table_bounds.h"

#include <algorithm>

namespace backend {

namespace table_size_detail {

void CountSize(Database& database, const TableBound& bound, const SizeStatements& statements) {
    database.Script(TableSizeTables);
    const auto statement = [&](SizeStatement which) { return statements[static_cast<std::size_t>(which)]; };
    const std::string table = bound.table;
    const std::vector<Row> triggers =
        database.Query("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name IN (?, ?, ?)",
                       {table + "_added", table + "_changed", table + "_removed"});
    // SQLite keeps the text that made a trigger, so a changed column list or row cost shows up as
    // a different text.
    const bool areCurrent =
        triggers.size() == 3 && std::ranges::all_of(triggers, [&](const Row& trigger) {
            return std::ranges::any_of(std::array{SizeStatement::Added, SizeStatement::Changed, SizeStatement::Removed},
                                       [&](SizeStatement which) { return trigger.Text(0) == statement(which).text; });
        });
    // The triggers only update an existing row, so without one they would count nothing.
    if (areCurrent && database.QueryOne("SELECT 1 FROM table_sizes WHERE name = ?", {table})) return;
    // Old triggers go first, as creating one under a name in use fails.
    database.Script(statement(SizeStatement::Drop));
    for (const SizeStatement which : {SizeStatement::Added, SizeStatement::Changed, SizeStatement::Removed}) {
        database.Script(statement(which));
    }
    database.Script(statement(SizeStatement::Count));
}

}  // namespace table_size_detail

TableSizes TableSize(Database& database, const char* table) {
    const auto size = database.QueryOne("SELECT rows, bytes FROM table_sizes WHERE name = ?", {std::string(table)});
    return size ? std::pair(size->Integer(0), size->Integer(1)) : std::pair<std::int64_t, std::int64_t>(0, 0);
}

void KeepWithin(Database& database, const TableBound& bound, Sql dropOldest, const std::vector<SqlValue>& values) {
    while (true) {
        const auto [rows, bytes] = TableSize(database, bound.table);
        if (rows <= bound.rows && bytes <= bound.bytes) return;
        // Stops when nothing is left that may be deleted, even if the table is still over its
        // bound.
        if (database.Execute(dropOldest, values) == 0) return;
    }
}

bool IsRefused(Database& database, const TableBound& bound, TableSizes before, Sql dropFirst,
               const std::vector<SqlValue>& values) {
    KeepWithin(database, bound, dropFirst, values);
    const auto [rows, bytes] = TableSize(database, bound.table);
    // With a bound of 100 rows, growing from 100 to 101 is refused if nothing can go, while
    // shrinking from 120 to 119 passes.
    return (rows > bound.rows || bytes > bound.bytes) && (rows > before.first || bytes > before.second);
}

}  // namespace backend
