/*
 * Settles one seed for the rivals' draws: a given seed replaces the stored row, otherwise the
 * stored row is used, and only an empty table leads to a random one being stored.
 */
#include "backend/boards/board_seed.h"

#include <cstring>

#include "backend/site.h"
#include "engine/base/digest.h"

namespace backend {

RivalDraws BoardDraws(Site& site) {
    site.database.Script("CREATE TABLE IF NOT EXISTS board_seed (seed INTEGER NOT NULL)");
    if (site.seed) {
        // Clearing first keeps the table at one row, which the unordered SELECT below relies on.
        site.database.Execute("DELETE FROM board_seed");
        site.database.Execute("INSERT INTO board_seed VALUES (?)", {static_cast<std::int64_t>(*site.seed)});
        return RivalDraws(*site.seed);
    }
    if (const auto row = site.database.QueryOne("SELECT seed FROM board_seed")) {
        return RivalDraws(static_cast<std::uint64_t>(row->Integer(0)));
    }
    const auto bytes = engine::RandomBytes(sizeof(std::int64_t));
    std::int64_t seed = 0;
    std::memcpy(&seed, bytes.data(), sizeof(seed));
    site.database.Execute("INSERT INTO board_seed VALUES (?)", {seed});
    return RivalDraws(static_cast<std::uint64_t>(seed));
}

}  // namespace backend
