#pragma once

#include <cstdint>
#include <string>

#include "app/config/app_config.h"
#include "app/config/rows.h"

namespace app {

/// Which build of one of the maker's apps is current, and how insistently an older one is told so.
struct OVAppUpdateApplications {
    /// The app's id.
    std::string key = "com.orvane.sample";
    std::string latestBuild = "1.0.2";
    int showUpdate = 0;
    int isOptional = 1;
    std::uint32_t optionalReminderInterval = 10;
    std::string lowestSupportedSystemVersion = "16";

    DESCRIBE(OVAppUpdateApplications, (), key, latestBuild, showUpdate, isOptional, optionalReminderInterval,
             lowestSupportedSystemVersion)
};

struct OVAppUpdateConfig {
    int ShowRequiredPopupDelayHrs = 0;
    int ShowOptionalPopupDelayHrs = 4;

    DESCRIBE(OVAppUpdateConfig, (), ShowRequiredPopupDelayHrs, ShowOptionalPopupDelayHrs)
};

class OVAppUpdatesLocalConfig : public ConfigHolder<OVAppUpdatesLocalConfig> {};

/// The small configuration that all of the maker's apps share, for the update prompt. Its tables are the files of
/// assets/config/app_updates/.
class OVAppUpdateSharedConfig : public AppConfig {
public:
    int FlightVersion = 0;
    Rows<OVAppUpdateApplications> applications;
    OVAppUpdateConfig config;

    /// Null until it has been loaded.
    static OVAppUpdateSharedConfig* OVAppUpdatesLocalConfig() {
        return app::OVAppUpdatesLocalConfig::GetAppConfig<OVAppUpdateSharedConfig>();
    }

    void OnAfterDeserialize() { std::erase(applications, nullptr); }

private:
    DESCRIBE(OVAppUpdateSharedConfig, (AppConfig), FlightVersion, applications, config)
};

}  // namespace app
