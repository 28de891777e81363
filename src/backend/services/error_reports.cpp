/*
 * Stores each error report as a row of its own, then trims the table back to its bound by dropping
 * the oldest.
 */
#include <nlohmann/json.hpp>

#include "backend/services/services.h"
#include "backend/site.h"
#include "backend/storage/table_bounds.h"

namespace backend {
namespace {

// Holds for the description and the details separately, so one report may bring 512 KB. At that
// size 128 reports fill the 64 MB of the bound, long before its 500 rows.
constexpr std::size_t MaxTextBytes = 256 << 10;
/// The newest reports: each description is sent once a version, so a few hundred cover many.
constexpr TableBound KeptReports = {"error_reports", 500, 64 << 20, 16, "app version description details"};

constexpr Sql ReportTables = R"(
    CREATE TABLE IF NOT EXISTS error_reports (
        id INTEGER PRIMARY KEY, received INTEGER NOT NULL, app TEXT NOT NULL, version TEXT NOT NULL,
        description TEXT NOT NULL, details TEXT NOT NULL))";

Json Submit(Site& site, const Form& form) {
    site.database.Execute(
        "INSERT INTO error_reports VALUES (NULL, ?, ?, ?, ?, ?)",
        {site.Now(), form.Required("appName"), form.Optional("version"),
         form.Required("errorDescription", MaxTextBytes), form.Optional("additionalInfo", MaxTextBytes)});
    // Runs after the insert so that the new report counts too; ids rise with each insert, so the
    // lowest is the oldest.
    KeepWithin(site.database, KeptReports,
               "DELETE FROM error_reports WHERE id = (SELECT id FROM error_reports ORDER BY id LIMIT 1)");
    return Json::object();
}

}  // namespace

void AddErrorReportService(Site& site) {
    site.database.Script(ReportTables);
    CountSize<KeptReports>(site.database);
    site.router.Signed("/orvaneErrorLog/submitError.php", std::bind_front(Submit, std::ref(site)));
}

}  // namespace backend
