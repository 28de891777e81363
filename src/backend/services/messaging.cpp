#include <nlohmann/json.hpp>

#include "backend/services/services.h"
#include "backend/site.h"
#include "engine/app/settings.h"
#include "engine/base/digest.h"

namespace backend {
namespace {

constexpr std::string_view AccessCodeSetting = "messaging.accessCode";
/// Messages that nobody fetches are dropped after this many.
constexpr int KeptMessages = 100;

constexpr Sql MessagingTables = R"(
    CREATE TABLE IF NOT EXISTS messaging_tokens (token TEXT PRIMARY KEY, created INTEGER NOT NULL);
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

/// A device asks for its token.
Reply Register(Site& site) {
    const std::string token = engine::NewGuid(false) + engine::NewGuid(false);
    site.database.Execute("INSERT INTO messaging_tokens VALUES (?, ?)", {token, site.Now()});
    return JsonReply({{"token", token}});
}

/// A device fetches what waits for its token; each message is handed over once.
Reply Receive(Site& site, const Request& request) {
    const std::string token = Text(ParseObject(request.body), "token");
    if (token.empty() || !site.database.QueryOne("SELECT 1 FROM messaging_tokens WHERE token = ?", {token})) {
        return Refusal(404, "Unknown token");
    }
    Json messages = Json::array();
    for (const Row& row : site.database.Query("SELECT message FROM messaging_inbox WHERE token = ? ORDER BY id", {token})) {
        messages.push_back(Json::parse(row.Text(0), nullptr, false));
    }
    site.database.Execute("DELETE FROM messaging_inbox WHERE token = ?", {token});
    return JsonReply({{"messages", messages}});
}

/// The maker's console sends a message to one token, or to every device when it names none. Without an access code
/// in the settings nothing can be sent.
Reply Send(Site& site, const Request& request) {
    const Json body = ParseObject(request.body);
    const std::string accessCode = engine::Settings::Get(AccessCodeSetting);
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
    site.router.Post("/messaging/register.php", [&site](const Request&) { return Register(site); });
    site.router.Post("/messaging/receive.php", [&site](const Request& request) { return Receive(site, request); });
    site.router.Post("/messaging/send.php", [&site](const Request& request) { return Send(site, request); });
}

}  // namespace backend
