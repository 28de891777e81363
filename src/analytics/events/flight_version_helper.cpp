/*
 * Gives the flight version to log, which is the local configuration's own only if the app version
 * stored with the last sync equals the running one.
 */
#include "analytics/events/flight_version_helper.h"

#include "analytics/analytics_manager.h"
#include "app/config/shared_app_config.h"
#include "app/context/application_info.h"
#include "engine/storage/preferences.h"

namespace analytics {

int FlightVersionHelper::FlightVersionForLogging() {
    const app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig();
    const std::string syncedBy = engine::Preferences::GetString(AnalyticsPrefKeys::FlightsSyncedConfigAppVersionKey);
    // A stored "1.4" against a running "1.5" gives 0, and so does a null configuration.
    return config && syncedBy == app::ApplicationInfo::Version ? config->FlightVersion : 0;
}

}  // namespace analytics
