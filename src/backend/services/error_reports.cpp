#include <nlohmann/json.hpp>

#include "backend/services/services.h"
#include "backend/site.h"
#include "backend/storage/table_bounds.h"

namespace backend {
namespace {

constexpr std::size_t MaxTextBytes = 256 << 10;
/// The newest reports: each description is sent once a version, so a few hundred cover many.
constexpr TableBound KeptReports = {"error_reports", 500, 64 << 20};

constexpr Sql ReportTables = R"(
    CREATE TABLE IF NOT EXISTS error_reports (
        id INTEGER PRIMARY KEY, received INTEGER NOT NULL, app TEXT NOT NULL, version TEXT NOT NULL,
        description TEXT NOT NULL, details TEXT NOT NULL);
    INSERT OR IGNORE INTO table_sizes SELECT 'error_reports', COUNT(*), COALESCE(SUM(16 + length(CAST(app AS BLOB)) +
        length(CAST(version AS BLOB)) + length(CAST(description AS BLOB)) + length(CAST(details AS BLOB))), 0)
        FROM error_reports;
    CREATE TRIGGER IF NOT EXISTS error_reports_added AFTER INSERT ON error_reports BEGIN
        UPDATE table_sizes SET rows = rows + 1, bytes = bytes + 16 + length(CAST(NEW.app AS BLOB)) +
            length(CAST(NEW.version AS BLOB)) + length(CAST(NEW.description AS BLOB)) + length(CAST(NEW.details AS BLOB))
        WHERE name = 'error_reports';
    END;
    CREATE TRIGGER IF NOT EXISTS error_reports_removed AFTER DELETE ON error_reports BEGIN
        UPDATE table_sizes SET rows = rows - 1, bytes = bytes - 16 - length(CAST(OLD.app AS BLOB)) -
            length(CAST(OLD.version AS BLOB)) - length(CAST(OLD.description AS BLOB)) - length(CAST(OLD.details AS BLOB))
        WHERE name = 'error_reports';
    END)";

Json Submit(Site& site, const Form& form) {
    site.database.Execute(
        "INSERT INTO error_reports VALUES (NULL, ?, ?, ?, ?, ?)",
        {site.Now(), form.Required("appName"), form.Optional("version"),
         form.Required("errorDescription", MaxTextBytes), form.Optional("additionalInfo", MaxTextBytes)});
    KeepWithin(site.database, KeptReports,
               "DELETE FROM error_reports WHERE id = (SELECT id FROM error_reports ORDER BY id LIMIT 1)");
    return Json::object();
}

}  // namespace

void AddErrorReportService(Site& site) {
    site.database.Script(TableSizeTables);
    site.database.Script(ReportTables);
    site.router.Signed("/orvaneErrorLog/submitError.php", std::bind_front(Submit, std::ref(site)));
}

}  // namespace backend
