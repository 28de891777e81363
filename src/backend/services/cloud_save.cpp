#include <nlohmann/json.hpp>

#include "backend/services/accounts.h"
#include "backend/services/services.h"
#include "backend/site.h"

namespace backend {
namespace {

constexpr std::size_t MaxSaveBytes = 512 << 10;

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

/// The text is kept as it came: only the game knows what it means.
Json Write(Site& site, const Form& form) {
    site.database.Execute("INSERT OR REPLACE INTO cloud_saves VALUES (?, ?, ?)",
                          {Sender(site, form), form.Required("type"), form.Required("userDataS3", MaxSaveBytes)});
    return Json::object();
}

}  // namespace

void AddCloudSaveService(Site& site) {
    site.database.Script(SaveTables);
    site.router.Signed("/orvaneMultiplayer/getUserShareData.php", std::bind_front(Read, std::ref(site)));
    site.router.Signed("/orvaneMultiplayer/updateUserShareDataLarge.php", std::bind_front(Write, std::ref(site)));
}

}  // namespace backend
