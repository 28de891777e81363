#include <nlohmann/json.hpp>

#include "backend/keys.h"
#include "backend/services/services.h"
#include "backend/site.h"
#include "engine/app/settings.h"
#include "engine/base/digest.h"

namespace backend {
namespace {

/// Messages that nobody fetches are dropped after this many.
constexpr int KeptMessages = 100;

/// A token is the device's address, which senders know; reading what waits for it also takes the key that only the
/// device was given, of which the service keeps the hash.
constexpr Sql MessagingTables = R"(
    CREATE TABLE IF NOT EXISTS messaging_tokens (
        token TEXT PRIMARY KEY, created INTEGER NOT NULL, key_hash TEXT NOT NULL DEFAULT '');
    CREATE TABLE IF NOT EXISTS messaging_inbox (
        id INTEGER PRIMARY KEY, token TEXT NOT NULL, message TEXT NOT NULL))";

Reply JsonReply(const Json& json, int status = 200) {
    return {.body = JsonText(json), .status = status};
}

Reply Refusal(int status, const std::string& message) {
    return JsonReply({{"error", message}}, status);
}

Json ParseObject(const std::string& body) {
    Json json = Json::parse(body, nullptr, false);
    return json.is_object() ? json : Json();
}

std::string Text(const Json& json, const char* key) {
    return json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : "";
}

std::string KeyHash(std::string_view key) {
    return engine::ToHex(engine::Sha256(key));
}

/// Tokens issued before devices had keys cannot be read any more; their devices ask for new ones.
void AddKeysToOldTokens(Site& site) {
    if (!site.database.QueryOne("SELECT 1 FROM pragma_table_info('messaging_tokens') WHERE name = 'key_hash'")) {
        site.database.Execute("ALTER TABLE messaging_tokens ADD COLUMN key_hash TEXT NOT NULL DEFAULT ''");
    }
}

/// A device asks for its token and the key that goes with it.
Reply Register(Site& site) {
    const std::string token = engine::NewGuid(false) + engine::NewGuid(false);
    const std::string key = engine::ToHex(engine::RandomBytes(32));
    site.database.Execute("INSERT INTO messaging_tokens (token, created, key_hash) VALUES (?, ?, ?)",
                          {token, site.Now(), KeyHash(key)});
    return JsonReply({{"token", token}, {"key", key}});
}

/// A device fetches what waits for its token; each message is handed over once. A wrong key reads as an unknown
/// token, so that a caller learns nothing of which tokens exist.
Reply Receive(Site& site, const Request& request) {
    const Json body = ParseObject(request.body);
    const std::string token = Text(body, "token");
    const std::string key = Text(body, "key");
    const std::optional<Row> device =
        token.empty() ? std::nullopt
                      : site.database.QueryOne("SELECT key_hash FROM messaging_tokens WHERE token = ?", {token});
    if (!device || key.empty() || !engine::SecretsEqual(KeyHash(key), device->Text(0))) {
        return Refusal(404, "Unknown token");
    }
    Json messages = Json::array();
    for (const Row& row :
         site.database.Query("SELECT message FROM messaging_inbox WHERE token = ? ORDER BY id", {token})) {
        messages.push_back(Json::parse(row.Text(0), nullptr, false));
    }
    site.database.Execute("DELETE FROM messaging_inbox WHERE token = ?", {token});
    return JsonReply({{"messages", messages}});
}

/// The maker's console sends a message to one token, or to every device when it names none. Without an access code
/// in the settings nothing can be sent.
Reply Send(Site& site, const Request& request) {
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

    std::vector<std::string> tokens;
    if (const std::string token = Text(body, "token"); !token.empty()) {
        tokens.push_back(token);
    } else {
        for (const Row& row : site.database.Query("SELECT token FROM messaging_tokens")) tokens.push_back(row.Text(0));
    }
    int sent = 0;
    for (const std::string& token : tokens) {
        if (!site.database.QueryOne("SELECT 1 FROM messaging_tokens WHERE token = ?", {token})) continue;
        site.database.Execute("INSERT INTO messaging_inbox VALUES (NULL, ?, ?)", {token, JsonText(message)});
        site.database.Execute(
            "DELETE FROM messaging_inbox WHERE token = ? AND id NOT IN "
            "(SELECT id FROM messaging_inbox WHERE token = ? ORDER BY id DESC LIMIT ?)",
            {token, token, std::int64_t{KeptMessages}});
        ++sent;
    }
    return JsonReply({{"messageId", message["messageId"]}, {"devices", sent}});
}

}  // namespace

void AddMessagingService(Site& site) {
    site.database.Script(MessagingTables);
    AddKeysToOldTokens(site);
    site.router.Post("/messaging/register.php", [&site](const Request&) { return Register(site); });
    site.router.Post("/messaging/receive.php", [&site](const Request& request) { return Receive(site, request); });
    site.router.Post("/messaging/send.php", [&site](const Request& request) { return Send(site, request); });
}

}  // namespace backend
