/*
 * Keeps credits granted with an access code until the player they name collects them. Grant checks
 * the code and writes one row per credit, filed under an app and a udid; Claim checks the login
 * token, hands over the rows still open for that pair and marks them claimed. The two meet only in
 * the credits table, so a grant is answered without looking whether the account exists.
 */
#include <nlohmann/json.hpp>

#include "backend/keys.h"
#include "backend/services/accounts.h"
#include "backend/services/services.h"
#include "backend/site.h"
#include "engine/app/settings.h"
#include "engine/base/digest.h"

namespace backend {
namespace {

constexpr std::array CreditTypes = {"optOut", "noAds", "skin", "score"};

// The table has no reference to accounts: a credit can be granted before its player's account is
// made, and deleting the account does not cascade to it.
constexpr Sql CreditTables = R"(
    CREATE TABLE IF NOT EXISTS credits (
        id INTEGER PRIMARY KEY, app TEXT NOT NULL, uid TEXT NOT NULL, type TEXT NOT NULL, amount INTEGER NOT NULL,
        metadata TEXT NOT NULL, granted INTEGER NOT NULL, receipt TEXT NOT NULL, claimed INTEGER NOT NULL DEFAULT 0))";

/// The access code is drawn with the server's keys, and a setting may name another; without one nobody grants anything.
Json Grant(Site& site, const Form& form) {
    const std::string accessCode = engine::Settings::Get(CreditsAccessCodeSetting, site.keys.creditsAccessCode);
    if (accessCode.empty() || !engine::SecretsEqual(form.Required("password"), accessCode)) {
        throw ServiceError(BadToken, "Wrong access code");
    }

    const std::string appNameType = form.Required("appNameType");
    // The split is at the last underscore, so an app's name may hold some itself: "my_game_noAds"
    // gives the app "my_game" and the type "noAds". Without an underscore the type is empty and
    // refused below, so the insert never cuts at npos.
    const std::size_t joint = appNameType.rfind('_');
    const std::string type = joint == std::string::npos ? "" : appNameType.substr(joint + 1);
    if (std::ranges::find(CreditTypes, type) == CreditTypes.end())
        throw ServiceError(BadRequest, "Unknown credit type");
    const std::int64_t amount = form.Integer("amount");
    // An opt-out may carry 0, every other type needs at least 1, and 2147483648 is refused for all
    // as it no longer fits an int.
    if (!std::in_range<int>(amount) || amount < (type == "optOut" ? 0 : 1))
        throw ServiceError(BadRequest, "Bad amount");

    site.database.Execute("INSERT INTO credits VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, 0)",
                          {appNameType.substr(0, joint), form.Required("uniqueid"), type, amount,
                           form.Optional("metadata"), site.Now(), engine::NewGuid(false)});
    return Json::object();
}

/// The game has no call to confirm a credit, so handing it over is what claims it. Only the login of the account whose
/// app and udid the credits name may do that: anyone may make an account of that udid under another app.
Json Claim(Site& site, const Form& form) {
    const std::string app = form.Required("appName");
    const std::string uid = form.Required("uid");
    const std::int64_t account = CheckToken(site, form.Required("ovUserId"), form.Required("authToken"));
    const auto owner = site.database.QueryOne("SELECT udid FROM accounts WHERE id = ? AND app = ?", {account, app});
    if (!owner || owner->Text(0) != uid) throw ServiceError(BadToken, "Credits go only to their owner");
    Json credits = Json::array();
    // Read before the update below, which makes these same rows stop matching. They go out as
    // claimed already, and a repeated call gets an empty list unless something was granted in
    // between.
    for (const Row& row : site.database.Query("SELECT type, amount, metadata, granted, receipt FROM credits WHERE app "
                                              "= ? AND uid = ? AND NOT claimed ORDER BY id",
                                              {app, uid})) {
        credits.push_back({{"type", row.Text(0)},
                           {"amount", row.Integer(1)},
                           {"metaData", row.Text(2)},
                           {"appName", app},
                           {"uid", uid},
                           {"claimed", true},
                           {"time", row.Integer(3)},
                           {"verifyRedeemHash", row.Text(4)}});
    }
    site.database.Execute("UPDATE credits SET claimed = 1 WHERE app = ? AND uid = ? AND NOT claimed", {app, uid});
    return credits;
}

}  // namespace

void AddCreditService(Site& site) {
    site.database.Script(CreditTables);
    site.router.SignedWithPlainRefusals("/orvaneCredits/grantCredit.php", std::bind_front(Grant, std::ref(site)));
    site.router.Signed("/orvaneCredits/getClaimableCredits.php", std::bind_front(Claim, std::ref(site)));
}

}  // namespace backend
