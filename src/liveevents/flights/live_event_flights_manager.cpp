/*
 * Keeps the live events' configuration in memory and on disk and brings it up to date from the
 * back end. OnEnable creates the request and the configuration object and then restores the cached
 * file; a later successful reply overwrites the object, is written to the cache and makes the
 * game's configuration announce an update. The hash in the preferences has to describe a
 * configuration really held, so it is dropped wherever the cache or a reply turns out unusable.
 * Two flags record whether an answer has come and whether one is still due after a return.
 */
#include "liveevents/flights/live_event_flights_manager.h"

#include "app/config/shared_app_config.h"
#include "app/context/application_info.h"
#include "app/context/log.h"
#include "app/flights/local_config_hash.h"
#include "app/storage/paths.h"
#include "engine/storage/preferences.h"

namespace liveevents {

using app::LiveEventFlightsLocalConfigHashKey;
using app::Paths;
using engine::Preferences;

namespace {

constexpr std::string_view FlightsTag = "LiveEventFlightsManager";

}  // namespace

// The cast gives null as well when Config is of a class that is not a SharedAppConfig.
app::SharedAppConfig* LiveEventFlightsManager::LiveEventConfig() const {
    return dynamic_cast<app::SharedAppConfig*>(_LiveEventConfig.Get());
}

std::string LiveEventFlightsManager::LiveEventFlightVersion() {
    return app::SharedAppConfig::Tuning().LiveEventFlightVersion;
}

void LiveEventFlightsManager::Awake() {
    Current = this;
}

void LiveEventFlightsManager::OnDestroy() {
    // An instance that has since taken over in Awake keeps its place.
    if (Current == this) Current = nullptr;
}

void LiveEventFlightsManager::OnEnable() {
    // The request and the object are created once and kept over later enables, while the cache is
    // read at each enable. The request has to exist before RestoreCache, which resets its hash.
    if (!_request) _request = std::make_unique<LiveEventFlightRequest>(LiveEventFlightService, LashUpdateHashKey);
    if (!_LiveEventConfig && Config) _LiveEventConfig = &Config->NewInstance();
    RestoreCache();
}

void LiveEventFlightsManager::RestoreCache() {
    if (!_LiveEventConfig) return;
    try {
        // Both versions have to match; a new app version alone is enough to discard the cache.
        const bool isVersionMatched = Preferences::GetString(AppVersionKey) == app::ApplicationInfo::Version &&
                                      Preferences::GetString(LEVersionKey) == LiveEventFlightVersion();
        if (!isVersionMatched) {
            // The file goes too: with the versions stored anew, the next launch would take it for current.
            app::LocalConfigSerializer::Delete(Paths::LiveEventConfigCachePath());
            // A hash left behind would describe a configuration that is gone, and the back end
            // could answer with a skip while nothing is held. The request's copy in memory is
            // reset too, or it would still be sent.
            Preferences::DeleteKey(LashUpdateHashKey);
            Preferences::SetString(AppVersionKey, app::ApplicationInfo::Version);
            Preferences::SetString(LEVersionKey, LiveEventFlightVersion());
            Preferences::Save();
            _request->ResetLastUpdateHash();
            return;
        }
        if (!app::LocalConfigDeserializer::DeserializeAssetObject(
                LiveEventFlightsLocalConfigHashKey(), Paths::LiveEventConfigCachePath(), *_LiveEventConfig)) {
            _request->ResetLastUpdateHash();
            Preferences::DeleteKey(LashUpdateHashKey);
            Preferences::Save();
        }
    } catch (const std::exception& error) {
        // A cache that cannot be read must not keep the next fetch from sending everything.
        _request->ResetLastUpdateHash();
        Preferences::DeleteKey(LashUpdateHashKey);
        Preferences::Save();
        app::Log::Warning(FlightsTag, error.what());
    }
}

void LiveEventFlightsManager::RequestFlight() {
    if (!_request) return;
    // A failure is only logged and leaves _hasAnswered as it was, so RequestFlightIfUnanswered can
    // try again.
    _request->RequestForData(
        AppName, app::ApplicationInfo::Udid(), LiveEventFlightVersion(), FlightStatus,
        [](const std::string& error) { engine::LogInfo("Live event flight failed: {}", error); },
        app::WhileAlive(this, &LiveEventFlightsManager::OnRequestSuccess),
        app::WhileAlive(this, &LiveEventFlightsManager::OnRequestSkipped));
}

void LiveEventFlightsManager::RequestFlightIfUnanswered() {
    if (_hasAnswered || !app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::LiveEventSpecificFlights))
        return;
    RequestFlight();
}

void LiveEventFlightsManager::OnApplicationPause(bool isPaused) {
    // A device asleep for weeks wakes with the configuration of the day it fell asleep; the return asks again.
    if (!isPaused) return;
    _hasAnswered = false;
    _isAwaitingAfterReturn = true;
}

void LiveEventFlightsManager::OnRequestSkipped() {
    _hasAnswered = true;
    engine::LogInfo("Live event flight skipped");
    // The exchange lowers the flag, so only the first skip after a return invokes the event; a
    // skip at launch invokes nothing.
    if (std::exchange(_isAwaitingAfterReturn, false)) OnConfigurationConfirmed.Invoke();
}

void LiveEventFlightsManager::OnRequestSuccess(const core::Json& tables) {
    _hasAnswered = true;
    _isAwaitingAfterReturn = false;
    if (!_LiveEventConfig) return;
    // The same text fills the object and the cache file. It is applied first, so text that makes
    // Overwrite throw does not reach the disk.
    const std::string json = tables.Dump();
    try {
        _LiveEventConfig->Overwrite(json);
    } catch (const std::exception& error) {
        // Neither cached nor kept: the next fetch asks for the whole configuration again.
        _request->SetLastUpdateHash("");
        return app::Log::Warning(FlightsTag,
                                 fmt::format("The live event configuration cannot be read: {}", error.what()));
    }
    app::LocalConfigSerializer::SerializeAsync(LiveEventFlightsLocalConfigHashKey(), Paths::LiveEventConfigCachePath(),
                                               json);
    // RestoreCache compares these two at the next launch and deletes the file if either differs.
    Preferences::SetString(LEVersionKey, LiveEventFlightVersion());
    Preferences::SetString(AppVersionKey, app::ApplicationInfo::Version);
    Preferences::Save();
    // The game's configuration is the one in force now, whichever object that is.
    if (app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig()) config->OnConfigUpdated();
}

}  // namespace liveevents
