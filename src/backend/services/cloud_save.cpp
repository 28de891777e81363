#include <nlohmann/json.hpp>

#include "backend/services/accounts.h"
#include "backend/services/services.h"
#include "backend/site.h"
#include "backend/storage/table_bounds.h"

namespace backend {
namespace {

constexpr std::size_t MaxSaveBytes = 512 << 10;
/// The type under which the game keeps its save.
constexpr const char* GameSaveType = "p:cloudSaveData";
/// Besides the game's own: so an account holds 2 MB at most.
constexpr std::int64_t MaxOtherSaves = 3;
/// Some sixty accounts with every save full, thousands with the game's own alone. To make room, the saves of accounts
/// not seen for a while go, in the order that accounts go (never seen again, then seen longest ago); then a write that
/// adds to the table is refused. The last quarter is kept for the accounts that hold little, as a player's own save
/// does, so that those who hold the most are refused first.
constexpr TableBound KeptSaves = {"cloud_saves", 100'000, 128 << 20, 16, "type data", "account"};
/// The part of the bound that the writes of the others may fill.
constexpr TableBound KeptSavesOfLargeHolders = {"cloud_saves", KeptSaves.rows / 4 * 3, KeptSaves.bytes / 4 * 3};
/// Many times what the game keeps in its save.
constexpr std::int64_t SmallHoldingBytes = 64 << 10;

constexpr Sql DropLongUnseenSaves =
    "DELETE FROM cloud_saves WHERE account = (SELECT id FROM accounts WHERE id <> ? AND seen < ? AND EXISTS "
    "(SELECT 1 FROM cloud_saves WHERE account = accounts.id) ORDER BY seen > created + 3600, seen, id LIMIT 1)";

constexpr Sql SaveTables = R"(
    CREATE TABLE IF NOT EXISTS cloud_saves (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, type TEXT NOT NULL, data TEXT NOT NULL,
        PRIMARY KEY (account, type)))";

std::int64_t Sender(Site& site, const Form& form) {
    return CheckToken(site, form.Required("ovUserId"), form.Required("authToken"));
}

Json Read(Site& site, const Form& form) {
    const std::int64_t account = Sender(site, form);
    if (form.Required("getDataForovUserId") != form.Required("ovUserId")) {
        throw ServiceError(BadToken, "A save can be read only by its owner");
    }
    const auto row = site.database.QueryOne("SELECT data FROM cloud_saves WHERE account = ? AND type = ?",
                                            {account, form.Required("type")});
    return row ? Json{{"userDataS3", row->Text(0)}} : Json::object();
}

/// The text is kept as it came: only the game knows what it means. The type is the caller's to name, so an account
/// keeps a few saves besides the game's own, which always has its place.
Json Write(Site& site, const Form& form) {
    const std::int64_t account = Sender(site, form);
    const std::string type = form.Required("type", Form::ShortText);
    const std::string data = form.Required("userDataS3", MaxSaveBytes);
    if (type != GameSaveType &&
        !site.database.QueryOne("SELECT 1 FROM cloud_saves WHERE account = ? AND type = ?", {account, type}) &&
        site.database
                .QueryOne("SELECT COUNT(*) FROM cloud_saves WHERE account = ? AND type <> ?",
                          {account, std::string(GameSaveType)})
                ->Integer(0) >= MaxOtherSaves) {
        throw ServiceError(TooLarge, "Too many saves");
    }
    const TableSizes before = TableSize(site.database, KeptSaves.table);
    site.database.Execute("INSERT OR REPLACE INTO cloud_saves VALUES (?, ?, ?)", {account, type, data});
    const bool holdsLittle = HeldBy<KeptSaves>(site.database, account).second <= SmallHoldingBytes;
    if (IsRefused(site.database, holdsLittle ? KeptSaves : KeptSavesOfLargeHolders, before, DropLongUnseenSaves,
                  {account, site.Now() - KeptSeenSeconds})) {
        throw ServiceError(TableFull, "The cloud saves are full: try again later");
    }
    return Json::object();
}

}  // namespace

void AddCloudSaveService(Site& site) {
    site.database.Script(SaveTables);
    CountSize<KeptSaves>(site.database);
    site.router.Signed("/orvaneMultiplayer/getUserShareData.php", std::bind_front(Read, std::ref(site)));
    site.router.Signed("/orvaneMultiplayer/updateUserShareDataLarge.php", std::bind_front(Write, std::ref(site)));
}

}  // namespace backend
