#pragma once

#include <cstdint>

#include "backend/storage/database.h"

namespace backend {

/// The most that a table which callers fill may hold. Its rows and bytes are counted in `table_sizes` by the triggers
/// that its service creates (see `TableSizeTables`).
struct TableBound {
    const char* table;
    std::int64_t rows;
    std::int64_t bytes;
};

/// The table that the triggers of each bounded table keep up to date.
inline constexpr Sql TableSizeTables = R"(
    CREATE TABLE IF NOT EXISTS table_sizes (
        name TEXT PRIMARY KEY, rows INTEGER NOT NULL, bytes INTEGER NOT NULL))";

/// The rows and the bytes that the table holds now.
std::pair<std::int64_t, std::int64_t> TableSize(Database& database, const char* table);
/// Deletes with `dropOldest`, which deletes the rows to go first, until the table is within its bound.
void KeepWithin(Database& database, const TableBound& bound, Sql dropOldest, const std::vector<SqlValue>& values = {});

}  // namespace backend
