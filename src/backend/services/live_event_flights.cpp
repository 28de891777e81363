#include <nlohmann/json.hpp>

#include "backend/services/event_calendar.h"
#include "backend/services/flight_rows.h"
#include "backend/services/services.h"
#include "backend/site.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"

namespace backend {
namespace {

namespace fs = std::filesystem;

/// The application id under which the game asks for its live events.
constexpr std::string_view LiveEventsAppName = "com.orvane.snakehalvane.liveevents";
constexpr const char* LiveEventsVersion = "1";
/// Skin reminders go out this long before an event ends.
constexpr std::int64_t ReminderLead = 86400;

/// The rows that every event of a theme shares: config/live_events/<theme>.json, its tables by name.
Json ThemeTemplate(const Site& site, std::string_view theme) {
    const fs::path file = site.assetsPath / "config" / "live_events" / (std::string(theme) + ".json");
    Json tables = Json::parse(engine::ReadFile(file).value_or(""), nullptr, false);
    if (!tables.is_object()) throw std::runtime_error(file.string() + " is no JSON object");
    return tables;
}

/// The three tables of the events that the calendar lists, in the order of their dates.
Json CalendarTables(const Site& site) {
    const EventCalendar calendar = EventCalendarAt(site.Now(), site.seed.value_or(0));
    Json events = Json::array();
    Json looks = Json::array();
    Json assets = Json::array();
    for (const CalendarEvent& event : {calendar.previous, calendar.current, calendar.next}) {
        const Json theme = ThemeTemplate(site, event.theme);
        const std::string logId = fmt::format("{}_{}", event.theme, event.id);
        Json row = theme.value("LiveEvents", Json::object());
        row.update({{"ID", event.id},
                    {"Enabled", true},
                    {"StartDate", event.startDate},
                    {"EndDate", event.endDate},
                    {"LoggingID", logId},
                    {"LoggingAttributeValue", logId},
                    {"StepLogPrefix", logId},
                    {"EventSkinReminderNotificationDates", std::to_string(event.endDate - ReminderLead)}});
        events.push_back(std::move(row));
        for (const auto& [table, rows] : {std::pair{"LiveEventUIConfig", &looks}, {"LiveEventAssetsConfig", &assets}}) {
            Json look = theme.value(table, Json::object());
            look["LiveEventID"] = event.id;
            rows->push_back(std::move(look));
        }
    }
    return {{"LiveEvents", events}, {"LiveEventUIConfig", looks}, {"LiveEventAssetsConfig", assets}};
}

/// The live-event configuration, or {"status":"skip"} when the client already holds this one.
Json GetLiveEventData(const Site& site, const Form& form) {
    if (form.Required("appName") != LiveEventsAppName) throw ServiceError(NotFound, "No flight for this application");
    if (form.Required("flight") != "live") throw ServiceError(NotFound, "No flight of this name");
    form.Required("version");

    const Json tables = CalendarTables(site);
    Json rows = Json::array();
    for (const auto& [name, table] : tables.items()) AppendRows(name, table, rows);
    const std::string hash = engine::ToHex(engine::Md5(std::string(LiveEventsVersion) + JsonText(rows)));
    if (form.Optional("lastUpdateHash") == hash) return {{"status", "skip"}};
    return {{"flight", LiveEventsVersion}, {"lastUpdateHash", hash}, {"summaryData", std::move(rows)}};
}

}  // namespace

void AddLiveEventFlightService(Site& site) {
    site.router.Signed("/orvaneLiveEvents/getData.php", std::bind_front(GetLiveEventData, std::cref(site)), "udid");
}

}  // namespace backend
