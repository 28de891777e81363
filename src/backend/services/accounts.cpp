#include "backend/services/accounts.h"

#include <nlohmann/json.hpp>

#include "backend/services/services.h"
#include "backend/site.h"
#include "backend/storage/table_bounds.h"
#include "engine/base/digest.h"

namespace backend {
namespace {

constexpr std::int64_t TokenLifeSeconds = 30 * 24 * 3600;
constexpr std::size_t TokenBytes = 32;
constexpr std::size_t MaxGlobalDataBytes = 4096;
/// Enough for every device of one player. A login beyond that ends the account's oldest token, so that logins sent
/// again and again cannot fill the disk.
constexpr std::int64_t MaxTokensPerAccount = 8;
/// How often the use of a login counts as a visit.
constexpr std::int64_t SeenEverySeconds = 60;
/// Accounts cost nothing to make, so only so many are kept. To make room for a new one, accounts not seen for a while
/// go, those never seen again after their first hour first, then those seen longest ago: the order of the index
/// accounts_by_visit, which the cloud saves follow too. With none such, a new account is refused.
constexpr TableBound KeptAccounts = {"accounts", 100'000, 64 << 20, 64, "app udid name global_data"};
/// Beyond these, the tokens that expire soonest go first: their players log in again.
constexpr TableBound KeptTokens = {"tokens", 200'000, 32 << 20, 16, "hash"};

// AUTOINCREMENT, so that the id of a deleted account is never given to another.
constexpr Sql AccountTables = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, app TEXT NOT NULL, udid TEXT NOT NULL, password_hash TEXT NOT NULL,
        name TEXT NOT NULL, global_data TEXT NOT NULL, created INTEGER NOT NULL DEFAULT 0,
        seen INTEGER NOT NULL DEFAULT 0, UNIQUE (app, udid));
    CREATE TABLE IF NOT EXISTS tokens (
        hash TEXT PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        expires INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens (expires);
    CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens (account))";

/// The accounts of an older database have been seen now, as players who came back.
constexpr Sql AccountVisits = R"(
    ALTER TABLE accounts ADD COLUMN created INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE accounts ADD COLUMN seen INTEGER NOT NULL DEFAULT 0)";

constexpr Sql AccountBounds = R"(
    CREATE INDEX IF NOT EXISTS accounts_by_visit ON accounts (seen > created + 3600, seen))";

std::string Digest(std::string_view secret) {
    return engine::ToHex(engine::Sha256(secret));
}

/// The password is the app's id and no secret: it is the keyed signature that guards an account.
std::string PasswordHash(const Form& form) {
    return Digest(form.Required("udid") + ":" + form.Required("password"));
}

std::int64_t FindAccount(Site& site, const Form& form) {
    const auto account = site.database.QueryOne("SELECT id, password_hash FROM accounts WHERE app = ? AND udid = ?",
                                                {form.Required("appName"), form.Required("udid")});
    if (!account) throw ServiceError(NoSuchAccount, "No account exists for this udid");
    if (!engine::SecretsEqual(account->Text(1), PasswordHash(form))) throw ServiceError(WrongPassword, "Login refused");
    return account->Integer(0);
}

Json Create(Site& site, const Form& form) {
    const TableSizes before = TableSize(site.database, KeptAccounts.table);
    const int added = site.database.Execute(
        "INSERT OR IGNORE INTO accounts (app, udid, password_hash, name, global_data, created, seen) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {form.Required("appName"), form.Required("udid"), PasswordHash(form), form.Optional("name"),
         form.Optional("userGlobalData", MaxGlobalDataBytes), site.Now(), site.Now()});
    if (added == 0) throw ServiceError(AccountExists, "An account for this udid exists already");
    const std::int64_t account = FindAccount(site, form);
    if (IsRefused(site.database, KeptAccounts, before,
                  "DELETE FROM accounts WHERE id = (SELECT id FROM accounts WHERE id <> ? AND seen < ? "
                  "ORDER BY seen > created + 3600, seen, id LIMIT 1)",
                  {account, site.Now() - KeptSeenSeconds})) {
        throw ServiceError(TableFull, "There is no room for new accounts: try again later");
    }
    return {{"ovUserId", std::to_string(account)}};
}

/// Earlier tokens stay good, up to a few, since each of the player's devices has its own.
Json Login(Site& site, const Form& form) {
    const std::int64_t account = FindAccount(site, form);
    const std::string token = engine::ToHex(engine::RandomBytes(TokenBytes));
    const std::int64_t expires = site.Now() + TokenLifeSeconds;
    site.database.Execute("DELETE FROM tokens WHERE expires <= ?", {site.Now()});
    site.database.Execute("UPDATE accounts SET seen = ? WHERE id = ?", {site.Now(), account});
    site.database.Execute("INSERT INTO tokens VALUES (?, ?, ?)", {Digest(token), account, expires});
    // The newest token past the few, and all older ones, go: found along the index first, so that the far more common
    // login with room for its token writes nothing more.
    if (const auto oldest =
            site.database.QueryOne("SELECT rowid FROM tokens WHERE account = ? ORDER BY rowid DESC LIMIT 1 OFFSET ?",
                                   {account, MaxTokensPerAccount})) {
        site.database.Execute("DELETE FROM tokens WHERE account = ? AND rowid <= ?", {account, oldest->Integer(0)});
    }
    KeepWithin(site.database, KeptTokens,
               "DELETE FROM tokens WHERE rowid = (SELECT rowid FROM tokens ORDER BY expires LIMIT 1)");
    return {{"ovUserId", std::to_string(account)}, {"token", token}, {"expire", expires}};
}

Json Delete(Site& site, const Form& form) {
    site.database.Execute("DELETE FROM accounts WHERE id = ?", {FindAccount(site, form)});
    return Json::object();
}

}  // namespace

std::int64_t CheckToken(Site& site, std::string_view userId, std::string_view token) {
    const auto row = site.database.QueryOne(
        "SELECT account, seen FROM tokens JOIN accounts ON accounts.id = tokens.account WHERE hash = ? AND expires > ?",
        {Digest(token), site.Now()});
    if (!row || std::to_string(row->Integer(0)) != userId) throw ServiceError(BadToken, "Invalid login");
    // A player who keeps playing on one login is seen as well, though not written down at every call.
    if (row->Integer(1) < site.Now() - SeenEverySeconds) {
        site.database.Execute("UPDATE accounts SET seen = ? WHERE id = ?", {site.Now(), row->Integer(0)});
    }
    return row->Integer(0);
}

void AddAccountService(Site& site) {
    site.database.Script(AccountTables);
    if (site.database.Query("SELECT 1 FROM pragma_table_info('accounts') WHERE name = 'seen'").empty()) {
        site.database.Script(AccountVisits);
        site.database.Execute("UPDATE accounts SET seen = ?", {site.Now()});
    }
    site.database.Script(AccountBounds);
    CountSize<KeptAccounts>(site.database);
    CountSize<KeptTokens>(site.database);
    site.router.Signed("/orvaneAuthentication/createWithUdid.php", std::bind_front(Create, std::ref(site)));
    site.router.Signed("/orvaneAuthentication/loginWithUdid.php", std::bind_front(Login, std::ref(site)));
    site.router.Signed("/orvaneAuthentication/deleteWithUdid.php", std::bind_front(Delete, std::ref(site)));
}

}  // namespace backend
