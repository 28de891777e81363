#include <nlohmann/json.hpp>

#include "backend/services/services.h"
#include "backend/site.h"

namespace backend {
namespace {

constexpr std::size_t MaxTextBytes = 256 << 10;
constexpr std::int64_t KeptReports = 500;

constexpr Sql ReportTables = R"(
    CREATE TABLE IF NOT EXISTS error_reports (
        id INTEGER PRIMARY KEY, received INTEGER NOT NULL, app TEXT NOT NULL, version TEXT NOT NULL,
        description TEXT NOT NULL, details TEXT NOT NULL))";

Json Submit(Site& site, const Form& form) {
    site.database.Execute(
        "INSERT INTO error_reports VALUES (NULL, ?, ?, ?, ?, ?)",
        {site.Now(), form.Required("appName"), form.Optional("version"),
         form.Required("errorDescription", MaxTextBytes), form.Optional("additionalInfo", MaxTextBytes)});
    site.database.Execute("DELETE FROM error_reports WHERE id <= last_insert_rowid() - ?", {KeptReports});
    return Json::object();
}

}  // namespace

void AddErrorReportService(Site& site) {
    site.database.Script(ReportTables);
    site.router.Signed("/orvaneErrorLog/submitError.php", std::bind_front(Submit, std::ref(site)));
}

}  // namespace backend
