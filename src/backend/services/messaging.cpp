#include <nlohmann/json.hpp>

#include "backend/http/signature.h"
#include "backend/keys.h"
#include "backend/services/services.h"
#include "backend/site.h"
#include "engine/app/settings.h"
#include "engine/base/digest.h"
#include "engine/storage/json_bounds.h"

namespace backend {
namespace {

/// Messages that nobody fetches are dropped after this many: of each token's own, and of those sent to every device.
constexpr std::int64_t KeptMessages = 100;
/// A device keeps this many tokens that have not been read with yet; a new one ends the oldest of them. The device's
/// name is the caller's, so a token that has been read with is never ended by another's registration.
constexpr std::int64_t MaxUnreadTokensPerDevice = 4;
/// All the tokens there may be. To make room, the oldest of those never read with go; with none of them left, a
/// registration is refused rather than cost a device that reads.
constexpr std::int64_t MaxTokens = 20'000;
/// A token that has not asked for its messages for this long is forgotten with what waits for it.
constexpr std::int64_t TokenLifeSeconds = 60 * 24 * 3600;
/// How many forgotten tokens one registration clears away, so that none takes long however many have lapsed.
constexpr std::int64_t ExpiredPerRegistration = 64;
/// What one message may take, and what one reply hands out: well within the 16 MB that a device reads of a reply.
/// A reply holds at least one message, so the first bound stays below the second.
constexpr std::size_t MaxMessageBytes = 1 << 20;
constexpr std::size_t MaxReplyBytes = 8 << 20;

/// A token is the device's address, which senders know; reading what waits for it also takes the key that only the
/// device was given, of which the service keeps the hash. A device has taken every message up to `taken`, the id
/// that it last acknowledged. A message without a token goes to every device that was registered when it was sent:
/// it is stored once, so a broadcast costs the same however many devices there are.
constexpr Sql MessagingTables = R"(
    CREATE TABLE IF NOT EXISTS messaging_tokens (
        token TEXT PRIMARY KEY, created INTEGER NOT NULL, key_hash TEXT NOT NULL DEFAULT '');
    CREATE TABLE IF NOT EXISTS messaging_messages (
        id INTEGER PRIMARY KEY AUTOINCREMENT, token TEXT, message TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS messaging_messages_by_token ON messaging_messages (token, id))";

/// Columns that tokens gained after they were first kept, each with what a token of before is given.
constexpr Sql TokenColumns[] = {
    "ALTER TABLE messaging_tokens ADD COLUMN key_hash TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE messaging_tokens ADD COLUMN device TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE messaging_tokens ADD COLUMN seen INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE messaging_tokens ADD COLUMN taken INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE messaging_tokens ADD COLUMN polled INTEGER NOT NULL DEFAULT 0",
};
constexpr const char* TokenColumnNames[] = {"key_hash", "device", "seen", "taken", "polled"};

constexpr Sql TokenIndexes = R"(
    DROP INDEX IF EXISTS messaging_tokens_by_device;
    CREATE INDEX IF NOT EXISTS messaging_tokens_unread_by_device ON messaging_tokens (device, polled, created);
    CREATE INDEX IF NOT EXISTS messaging_tokens_by_seen ON messaging_tokens (seen);
    CREATE INDEX IF NOT EXISTS messaging_tokens_unread ON messaging_tokens (polled, created))";

Reply JsonReply(const Json& json, int status = 200) {
    return {.body = JsonText(json), .status = status};
}

Reply Refusal(int status, const std::string& message) {
    return JsonReply({{"error", message}}, status);
}

Json ParseObject(const std::string& body) {
    Json json = engine::ParseBoundedOrderedJson(body);
    return json.is_object() ? std::move(json) : Json();
}

std::string Text(const Json& json, const char* key) {
    return json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : "";
}

std::string KeyHash(std::string_view key) {
    return engine::ToHex(engine::Sha256(key));
}

/// Brings the tables of an earlier version up to date. Tokens issued before devices had keys cannot be read any more;
/// their devices ask for new ones. What waited in the inbox of before moves over as each token's own.
void UpgradeTables(Site& site) {
    for (std::size_t i = 0; i < std::size(TokenColumns); ++i) {
        if (site.database.QueryOne("SELECT 1 FROM pragma_table_info('messaging_tokens') WHERE name = ?",
                                   {std::string(TokenColumnNames[i])})) {
            continue;
        }
        site.database.Execute(TokenColumns[i]);
        if (std::string_view(TokenColumnNames[i]) == "seen") {
            site.database.Execute("UPDATE messaging_tokens SET seen = created");
        }
        // A token was read with if it was seen after it was made.
        if (std::string_view(TokenColumnNames[i]) == "polled") {
            site.database.Execute("UPDATE messaging_tokens SET polled = seen > created");
        }
    }
    site.database.Script(TokenIndexes);
    if (site.database.QueryOne("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'messaging_inbox'")) {
        site.database.Execute(
            "INSERT INTO messaging_messages (token, message) SELECT token, message FROM messaging_inbox ORDER BY id");
        site.database.Execute("DROP TABLE messaging_inbox");
    }
}

void ForgetToken(Site& site, const std::string& token) {
    site.database.Execute("DELETE FROM messaging_messages WHERE token = ?", {token});
    site.database.Execute("DELETE FROM messaging_tokens WHERE token = ?", {token});
}

/// Forgets a few of the tokens that have not been read with for long, and the oldest unread ones of the device beyond
/// its bound. False when the table is full of tokens that have been read with, so that no other may be kept.
bool ForgetOldTokens(Site& site, const std::string& device) {
    for (const Row& row : site.database.Query("SELECT token FROM messaging_tokens WHERE seen < ? ORDER BY seen LIMIT ?",
                                              {site.Now() - TokenLifeSeconds, ExpiredPerRegistration})) {
        ForgetToken(site, row.Text(0));
    }
    for (const Row& row : site.database.Query("SELECT token FROM messaging_tokens WHERE device = ? AND polled = 0 "
                                              "ORDER BY created DESC, rowid DESC LIMIT -1 OFFSET ?",
                                              {device, MaxUnreadTokensPerDevice - 1})) {
        ForgetToken(site, row.Text(0));
    }
    const std::int64_t over =
        site.database.QueryOne("SELECT COUNT(*) FROM messaging_tokens")->Integer(0) - (MaxTokens - 1);
    if (over <= 0) return true;
    for (const Row& row : site.database.Query(
             "SELECT token FROM messaging_tokens WHERE polled = 0 ORDER BY created, rowid LIMIT ?", {over})) {
        ForgetToken(site, row.Text(0));
    }
    return site.database.QueryOne("SELECT COUNT(*) FROM messaging_tokens")->Integer(0) < MaxTokens;
}

/// The last message of all so far; a new device has taken everything up to it.
std::int64_t LastMessage(Site& site) {
    return site.database.QueryOne("SELECT IFNULL(MAX(id), 0) FROM messaging_messages")->Integer(0);
}

/// A device asks for its token and the key that goes with it, with the app's signature as on every other call.
Reply Register(Site& site, const Request& request) {
    const Form form = Form::Parse(request.body);
    CheckSignature(form, site.keys);
    const std::string device = form.Required("device");
    if (!ForgetOldTokens(site, device)) return Refusal(503, "No room for more devices");
    const std::string token = engine::NewGuid(false) + engine::NewGuid(false);
    const std::string key = engine::ToHex(engine::RandomBytes(32));
    site.database.Execute(
        "INSERT INTO messaging_tokens (token, created, key_hash, device, seen, taken) VALUES (?, ?, ?, ?, ?, ?)",
        {token, site.Now(), KeyHash(key), device, site.Now(), LastMessage(site)});
    return JsonReply({{"token", token}, {"key", key}});
}

/// A device fetches what waits for its token, as much as one reply carries, oldest first. Nothing is deleted until
/// the device acknowledges it: it sends back the "last" id of the reply it has taken, usually with its next request,
/// and gets what came after. "more" says that more waits already. A wrong key reads as an unknown token, so that a
/// caller learns nothing of which tokens exist.
Reply Receive(Site& site, const Request& request) {
    const Json body = ParseObject(request.body);
    const std::string token = Text(body, "token");
    const std::string key = Text(body, "key");
    const std::optional<Row> device =
        token.empty() ? std::nullopt
                      : site.database.QueryOne("SELECT key_hash, taken FROM messaging_tokens WHERE token = ?", {token});
    if (!device || key.empty() || !engine::SecretsEqual(KeyHash(key), device->Text(0))) {
        return Refusal(404, "Unknown token");
    }
    std::int64_t taken = device->Integer(1);
    if (body.contains("ack") && body["ack"].is_number_integer()) {
        const std::int64_t ack = std::min(body["ack"].get<std::int64_t>(), LastMessage(site));
        if (ack > taken) {
            taken = ack;
            site.database.Execute("DELETE FROM messaging_messages WHERE token = ? AND id <= ?", {token, taken});
        }
    }
    site.database.Execute("UPDATE messaging_tokens SET seen = ?, taken = ?, polled = 1 WHERE token = ?",
                          {site.Now(), taken, token});

    constexpr Sql Waiting =
        "SELECT id, length(CAST(message AS BLOB)) FROM messaging_messages WHERE token = ?1 AND id > ?2 "
        "UNION ALL SELECT id, length(CAST(message AS BLOB)) FROM messaging_messages WHERE token IS NULL AND id > ?2 "
        "ORDER BY 1";
    std::int64_t last = taken;
    std::size_t bytes = 0;
    bool more = false;
    for (const Row& row : site.database.Query(Waiting, {token, taken})) {
        bytes += static_cast<std::size_t>(row.Integer(1)) + 1;
        if (bytes > MaxReplyBytes && last > taken) {
            more = true;
            break;
        }
        last = row.Integer(0);
    }
    std::string messages;
    for (const Row& row : site.database.Query(
             "SELECT message FROM messaging_messages WHERE (token = ?1 OR token IS NULL) AND id > ?2 AND id <= ?3 "
             "ORDER BY id",
             {token, taken, last})) {
        messages += (messages.empty() ? "" : ",") + row.Text(0);
    }
    return {.body = fmt::format(R"({{"messages":[{}],"last":{},"more":{}}})", messages, last, more)};
}

/// The maker's console sends a message to one token, or to every device when it names none. Without an access code
/// in the settings nothing can be sent.
Reply Send(Site& site, const Request& request) {
    if (request.body.size() > MaxMessageBytes) return Refusal(413, "The message is too large");
    const Json body = ParseObject(request.body);
    const std::string accessCode = engine::Settings::Get(MessagingAccessCodeSetting);
    if (accessCode.empty() || !engine::SecretsEqual(Text(body, "password"), accessCode)) {
        return Refusal(401, "Wrong access code");
    }
    const Json data = body.contains("data") ? body["data"] : Json::object();
    if (!data.is_object() || !std::ranges::all_of(data, [](const Json& value) { return value.is_string(); })) {
        return Refusal(400, "data must map texts to texts");
    }
    const std::string title = Text(body, "title");
    const std::string text = Text(body, "body");
    const Json message = {{"messageId", engine::NewGuid()},
                          {"notification", !title.empty() || !text.empty()},
                          {"title", title},
                          {"body", text},
                          {"data", data},
                          {"sent", site.Now()}};
    const std::string stored = JsonText(message);
    if (stored.size() > MaxMessageBytes) return Refusal(413, "The message is too large");

    std::int64_t sent = 0;
    if (const std::string token = Text(body, "token"); !token.empty()) {
        if (site.database.QueryOne("SELECT 1 FROM messaging_tokens WHERE token = ?", {token})) {
            site.database.Execute("INSERT INTO messaging_messages (token, message) VALUES (?, ?)", {token, stored});
            site.database.Execute(
                "DELETE FROM messaging_messages WHERE token = ?1 AND id <= "
                "(SELECT id FROM messaging_messages WHERE token = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
                {token, KeptMessages});
            sent = 1;
        }
    } else {
        site.database.Execute("INSERT INTO messaging_messages (token, message) VALUES (NULL, ?)", {stored});
        site.database.Execute(
            "DELETE FROM messaging_messages WHERE token IS NULL AND id <= "
            "(SELECT id FROM messaging_messages WHERE token IS NULL ORDER BY id DESC LIMIT 1 OFFSET ?)",
            {KeptMessages});
        sent = site.database.QueryOne("SELECT COUNT(*) FROM messaging_tokens")->Integer(0);
    }
    return JsonReply({{"messageId", message["messageId"]}, {"devices", sent}});
}

}  // namespace

void AddMessagingService(Site& site) {
    site.database.Script(MessagingTables);
    UpgradeTables(site);
    site.router.Post("/messaging/register.php", [&site](const Request& request) { return Register(site, request); });
    site.router.Post("/messaging/receive.php", [&site](const Request& request) { return Receive(site, request); });
    site.router.Post("/messaging/send.php", [&site](const Request& request) { return Send(site, request); });
}

}  // namespace backend
