/*
 * Gives the app a configuration at launch before any reply has come. LoadConfig runs the common
 * sequence and leaves to the deriving classes what differs: the version test, the clean-up, the
 * cache reading and the hash key. A false result, an exception or another version all end in the
 * built-in tables. Init then publishes the object for the rest of the app.
 */
#include "app/flights/local_config_feature.h"

#include "app/config/app_update_config.h"
#include "app/context/application_info.h"
#include "app/context/log.h"
#include "app/flights/flights.h"
#include "app/flights/local_config_hash.h"
#include "app/prefs/prefs_manager.h"
#include "app/storage/object_serializer.h"
#include "app/storage/paths.h"
#include "engine/assets/resources.h"
#include "engine/storage/preferences.h"

namespace app {

using engine::Preferences;

std::string ConfigLoaderFeature::ReadBuiltInTables(const std::string& folder) {
    std::vector<std::string> members;
    for (const std::filesystem::path file : engine::Resources::List(folder)) {
        if (file.extension() != ".json") continue;
        const std::string table = engine::Resources::Read(folder + "/" + file.string());
        // The file name without its extension becomes the member name, and the content goes in
        // unparsed: Shop.json holding [1] gives {"Shop":[1]}. An empty folder gives {}.
        members.push_back(fmt::format("\"{}\":{}", file.stem().string(), table));
    }
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

AppConfig& ConfigLoaderFeature::LoadConfig() {
    AppConfig& instance = UseNewInstance ? Config->NewInstance() : *Config;

    _isUsingCache = false;
    try {
        if (IsVersionMatched()) {
            _isUsingCache = LoadCache(instance);
        } else {
            OnVersionChanged();
        }
    } catch (const std::exception& error) {
        // Not fatal: _isUsingCache is still false, because the assignment never took place, and
        // the built-in tables follow.
        Log::Warning(ToString(), error.what());
    }
    if (_isUsingCache) return instance;

    // With the hash kept, the next reply would be skipped as unchanged and the built-in tables would stay for good.
    Preferences::DeleteKey(GetLastUpdateHashKey());
    Preferences::Save();
    instance.Overwrite(ReadBuiltInTables(DefaultConfigData));
    return instance;
}

IFeature* LocalConfigFeature::Init(IContext*) {
    AppConfig& config = LoadConfig();
    // A hash is saved with every cache written, and stays when the cache is lost.
    LocalConfig::SetHadLostTables(!_isUsingCache &&
                                  LocalConfigHash::LoadLastSavedHash(MainFlightsLocalConfigHashKey()).has_value());
    AppConfig::setIsUsingBinaryConfig(!_isUsingCache);
    LocalConfig::SetConfig(&config);
    // Comes last, so that whoever hears of the load finds the configuration and both flags in
    // place.
    config.OnConfigLoaded();
    return this;
}

bool LocalConfigFeature::IsVersionMatched() const {
    return Preferences::GetString(AppVersionKey) == ApplicationInfo::Version;
}

void LocalConfigFeature::OnVersionChanged() {
    // Read before the key is overwritten below. With "1.2" stored and "1.3" running, "1.2" is kept
    // as the previous version. With nothing stored the default stands in, and is not recorded if
    // it is the running version itself. The Save in LoadConfig then flushes the new value.
    const std::string previous = Preferences::GetString(AppVersionKey, VersionHelper::FirstVersion);
    if (previous != ApplicationInfo::Version) VersionHelper::SavePreviousVersion(previous);
    Preferences::SetString(AppVersionKey, ApplicationInfo::Version);
    LocalConfigSerializer::Delete(Paths::ConfigCachePath());
}

bool LocalConfigFeature::LoadCache(AppConfig& target) {
    return LocalConfigDeserializer::DeserializeAssetObject(MainFlightsLocalConfigHashKey(), Paths::ConfigCachePath(),
                                                           target);
}

const char* LocalConfigFeature::GetLastUpdateHashKey() const {
    return Flights::LastUpdateHashKey;
}

IFeature* OVAppUpdatesLocalConfigFeature::Init(IContext*) {
    // Unlike the game's loader, this calls no OnConfigLoaded and leaves the lost-tables and binary
    // flags alone.
    OVAppUpdatesLocalConfig::SetConfig(&LoadConfig());
    return this;
}

bool OVAppUpdatesLocalConfigFeature::IsVersionMatched() const {
    return ApplicationInfo::Version == OVAppUpdateFlights::Version;
}

void OVAppUpdatesLocalConfigFeature::OnVersionChanged() {
    Preferences::SetString(AppVersionKey, ApplicationInfo::Version);
    FileUtils::Delete(Paths::AppUpdateConfigCachePath());
}

bool OVAppUpdatesLocalConfigFeature::LoadCache(AppConfig& target) {
    return ObjectDeserializer::DeserializeAssetObject(Paths::AppUpdateConfigCachePath(), target);
}

const char* OVAppUpdatesLocalConfigFeature::GetLastUpdateHashKey() const {
    return OVAppUpdateFlights::LastUpdateHashKey;
}

}  // namespace app
