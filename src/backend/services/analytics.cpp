#include <nlohmann/json.hpp>

#include "backend/services/services.h"
#include "backend/site.h"
#include "backend/storage/table_bounds.h"
#include "engine/base/digest.h"
#include "engine/storage/json_bounds.h"

namespace backend {
namespace {

constexpr const char* KeyHeader = "x-ashwing-cloud-api-key";
constexpr std::size_t MaxIdBytes = 128;
constexpr int MaxDepth = 16;
/// The newest logs are kept, as many as fit: some days of a busy game, and far less than the disk.
constexpr TableBound KeptLogs = {"analytics_logs", 50'000, 64 << 20, 32, "uuid type name log"};
/// The devices seen first longest ago go first; such a device is given the day that it sends again.
constexpr TableBound KeptDevices = {"analytics_devices", 100'000, 16 << 20, 16, "device"};
/// Far above what the game sends at once (a handful of logs of a kilobyte or two), and small enough that storing a
/// batch holds up nobody.
constexpr std::size_t MaxBatchLogs = 500;
constexpr std::size_t MaxBodyBytes = 1 << 20;

constexpr Sql AnalyticsTables = R"(
    CREATE TABLE IF NOT EXISTS analytics_logs (
        id INTEGER PRIMARY KEY, uuid TEXT NOT NULL UNIQUE, received INTEGER NOT NULL, type TEXT NOT NULL,
        name TEXT NOT NULL, log TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS analytics_devices (device TEXT PRIMARY KEY, birth_date INTEGER NOT NULL))";

/// The client of this service reads only the status, so a refusal must show there.
Reply Refusal(int status, ErrorCode code, const std::string& message) {
    return {.body = ErrorEnvelope({code, message}), .status = status};
}

/// Empty when the member is missing or no text.
std::string TextOf(const Json& object, const char* name) {
    return object.contains(name) && object[name].is_string() ? object[name].get<std::string>() : "";
}

bool IsId(const std::string& text) {
    return !text.empty() && text.size() <= MaxIdBytes;
}

/// A log that was sent before is passed over. False for one without a uuid.
bool Keep(Site& site, const Json& log) {
    const std::string uuid = TextOf(log, "uuid");
    if (!IsId(uuid)) return false;
    site.database.Execute("INSERT OR IGNORE INTO analytics_logs VALUES (NULL, ?, ?, ?, ?, ?)",
                          {uuid, site.Now(), TextOf(log, "type"), TextOf(log, "name"), JsonText(log)});
    return true;
}

/// A useless log is counted and not refused: the client would send it for ever, and every good one with it.
Reply KeepAll(Site& site, const Json& logs) {
    const auto accepted = std::ranges::count_if(logs, [&](const Json& log) { return Keep(site, log); });
    KeepWithin(site.database, KeptLogs,
               "DELETE FROM analytics_logs WHERE id = (SELECT id FROM analytics_logs ORDER BY id LIMIT 1)");
    return {JsonText({{"accepted", accepted}, {"rejected", std::ssize(logs) - accepted}})};
}

Reply ReceiveLog(Site& site, const Json& log) {
    return KeepAll(site, Json::array({log}));
}

Reply ReceiveBatch(Site& site, const Json& batch) {
    if (!batch.contains("data") || !batch["data"].is_array()) return Refusal(400, BadRequest, "data must be a list");
    if (batch["data"].size() > MaxBatchLogs) return Refusal(413, TooLarge, "Too many logs at once");
    return KeepAll(site, batch["data"]);
}

Reply GetBirthdate(Site& site, const Json& query) {
    const std::string device = TextOf(query, "device_uuid");
    if (!IsId(device) || !query.contains("birth_date") || !query["birth_date"].is_number_integer()) {
        return Refusal(400, BadRequest, "device_uuid and birth_date are required");
    }
    site.database.Execute("INSERT OR IGNORE INTO analytics_devices VALUES (?, ?)",
                          {device, query["birth_date"].get<std::int64_t>()});
    const auto first = site.database.QueryOne("SELECT birth_date FROM analytics_devices WHERE device = ?", {device});
    KeepWithin(
        site.database, KeptDevices,
        "DELETE FROM analytics_devices WHERE rowid = (SELECT rowid FROM analytics_devices ORDER BY rowid LIMIT 1)");
    return {JsonText({{"birth_date", first->Integer(0)}})};
}

Router::Handler Keyed(const Site& site, Router::Handler handler) {
    return [&site, handler](const Request& request) {
        const bool isKnown = engine::SecretsEqual(request.Header(KeyHeader), site.keys.analyticsKey);
        return isKnown ? handler(request) : Refusal(401, BadSignature, "Invalid API key");
    };
}

void AddPost(Site& site, const std::string& path, Reply (*answer)(Site&, const Json&)) {
    const auto handler = [&site, answer](const Request& request) {
        if (request.body.size() > MaxBodyBytes) return Refusal(413, TooLarge, "The body is too large");
        const Json body = engine::ParseBoundedOrderedJson(request.body, MaxDepth);
        return body.is_object() ? answer(site, body) : Refusal(400, BadRequest, "The body must be a JSON object");
    };
    site.router.Post(path, Keyed(site, handler));
}

}  // namespace

void AddAnalyticsService(Site& site) {
    site.database.Script(AnalyticsTables);
    CountSize<KeptLogs>(site.database);
    CountSize<KeptDevices>(site.database);
    AddPost(site, "/analytics/sendRawData", ReceiveLog);
    AddPost(site, "/analytics/sendRawDataBatch", ReceiveBatch);
    AddPost(site, "/analytics/getBirthdate", GetBirthdate);
    site.router.Get("/analytics/verifyApiKey", Keyed(site, [](const Request&) { return Reply{"{}"}; }));
}

}  // namespace backend
