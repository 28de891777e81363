#include <nlohmann/json.hpp>

#include "backend/boards/event_brackets.h"
#include "backend/services/flight_rows.h"
#include "backend/services/flights.h"
#include "backend/services/services.h"
#include "backend/site.h"
#include "backend/storage/operator_file.h"
#include "engine/base/digest.h"
#include "engine/base/log.h"
#include "engine/storage/json_bounds.h"

namespace backend {
namespace {

namespace fs = std::filesystem;

/// Each table by name: an array of flat objects, or one flat object of keys and values.
using Tables = std::map<std::string, Json>;

/// The folder below config/ that holds each application's tables, one file a table.
constexpr std::pair<std::string_view, std::string_view> FlightFolders[] = {
    {"com.orvane.snakehalvaneandroid", "main"},
    {"platform.ovAppUpdates", "app_updates"},
};
constexpr const char* VersionTable = "FlightVersion";
/// Fifty times the largest table that the game ships with, and a sixteenth of the largest reply that it reads.
constexpr std::uintmax_t MaxTableBytes = 1 << 20;

fs::path FolderOf(std::string_view appName) {
    for (const auto& [name, folder] : FlightFolders) {
        if (name == appName) return fs::path("config") / folder;
    }
    throw ServiceError(NotFound, "No flight for this application");
}

/// A table of keys and values adds to one that is already there; any other replaces it. One over its bound is left
/// out, as though it were not there.
void ReadTable(const fs::path& file, Json& known) {
    std::error_code error;
    const std::optional<std::string> text = ReadOperatorFile(file, MaxTableBytes, &error);
    if (error == std::errc::file_too_large) return;
    Json table = engine::ParseBoundedOrderedJson(text.value_or(""));
    if (table.is_discarded()) throw std::runtime_error(file.string() + " is no JSON");
    if (known.is_object() && table.is_object()) {
        known.update(table);
    } else {
        known = std::move(table);
    }
}

void ReadTables(const fs::path& folder, Tables& tables) {
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder, missing)) {
        const fs::path& file = entry.path();
        if (file.extension() == ".json") ReadTable(file, tables[file.stem()]);
    }
}

/// Nothing for a value that a row cannot carry and that means "keep the default".
std::optional<std::string> ValueText(const std::string& table, const std::string& key, const Json& value) {
    if (value.is_null() || value == "" || value == "-") return std::nullopt;
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    if (value.is_structured() || (key + text).find_first_of(";=") != std::string::npos) {
        throw std::runtime_error(fmt::format("{}.{} must be a plain value without ';' and '='", table, key));
    }
    return text;
}

std::string RecordRow(const std::string& table, const Json& record) {
    std::string row;
    for (const auto& [key, value] : record.items()) {
        if (const auto text = ValueText(table, key, value)) row += (row.empty() ? "" : ";") + key + "=" + *text;
    }
    if (row.find("key") != row.npos && row.find("value") != row.npos) {
        throw std::runtime_error(fmt::format("a row of {} with 'key' and 'value' would not read as a record", table));
    }
    return row;
}

}  // namespace

void AppendRows(const std::string& name, const Json& table, Json& rows) {
    const auto append = [&](const std::string& row) { rows.push_back({{"dataType", name}, {"dataValue", row}}); };
    if (table.is_array()) {
        // An empty row tells the client that the list is there, and empty.
        if (table.empty()) append("");
        for (const Json& record : table) append(RecordRow(name, record));
        return;
    }
    for (const auto& [key, value] : table.items()) {
        if (const auto text = ValueText(name, key, value)) append("ConfigKey=" + key + ";ConfigValue=" + *text);
    }
}

namespace {

/// Every table is sent whatever hash the client has: its cache of this reply takes the place of its built-in tables.
Json GetData(const Site& site, const Form& form) {
    const fs::path folder = FolderOf(form.Required("appName"));
    const std::string flight = form.Required("flight");
    if (flight != "live" && flight != "test") throw ServiceError(NotFound, "No flight of this name");

    Tables tables;
    ReadTables(site.assetsPath / folder, tables);
    ReadTables(site.dataPath / folder, tables);
    if (!tables.contains(VersionTable)) throw std::runtime_error(folder.string() + " has no " + VersionTable);
    const std::string version = tables.extract(VersionTable).mapped().dump();
    // The game is told of the boards that the back end keeps for the events of its calendar.
    if (folder == FolderOf(FlightFolders[0].first)) AddCalendarServerEvents(site, tables["ServerEvent"]);

    Json rows = Json::array();
    for (const auto& [name, table] : tables) AppendRows(name, table, rows);
    const std::string hash = engine::ToHex(engine::Md5(version + JsonText(rows)));
    return {{"flight", version}, {"lastUpdateHash", hash}, {"summaryData", std::move(rows)}};
}

}  // namespace

Json ServedTable(const Site& site, std::string_view appName, const std::string& table) {
    // Only its own files, which the boards read on every call.
    const fs::path file = FolderOf(appName) / (table + ".json");
    Json served;
    for (const fs::path& base : {site.assetsPath, site.dataPath}) {
        if (std::error_code missing; fs::is_regular_file(base / file, missing)) ReadTable(base / file, served);
    }
    return served;
}

void AddFlightService(Site& site) {
    site.router.Signed("/orvaneFlights/getData.php", std::bind_front(GetData, std::cref(site)), "udid");
}

}  // namespace backend
