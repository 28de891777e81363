#include "backend/storage/table_bounds.h"

namespace backend {

std::pair<std::int64_t, std::int64_t> TableSize(Database& database, const char* table) {
    const auto size = database.QueryOne("SELECT rows, bytes FROM table_sizes WHERE name = ?", {std::string(table)});
    return size ? std::pair(size->Integer(0), size->Integer(1)) : std::pair<std::int64_t, std::int64_t>(0, 0);
}

void KeepWithin(Database& database, const TableBound& bound, Sql dropOldest, const std::vector<SqlValue>& values) {
    while (true) {
        const auto [rows, bytes] = TableSize(database, bound.table);
        if (rows <= bound.rows && bytes <= bound.bytes) return;
        if (database.Execute(dropOldest, values) == 0) return;
    }
}

}  // namespace backend
