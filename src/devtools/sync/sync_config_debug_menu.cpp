/*
 * Fetches a flight configuration on request and puts it in place of the one in use, both in memory
 * and in the cache on disk. SendServerRequest runs one request at a time, and the client's
 * Complete, Failed or Skipped event ends it. A non-empty answer goes to ConfigCacheWriter, which
 * overwrites the configuration in memory first and then writes the cache and its hash. Main and
 * live-event flights take the same route with their own service, app name, version, cache path and
 * hash key.
 */
#include "devtools/sync/sync_config_debug_menu.h"

#include <fmt/format.h>

#include "app/config/shared_app_config.h"
#include "app/context/application_info.h"
#include "app/flights/flights.h"
#include "app/flights/local_config_hash.h"
#include "app/storage/object_serializer.h"
#include "app/storage/paths.h"
#include "app/storage/xor_encryption.h"
#include "engine/app/settings.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "engine/ui/alert/alert.h"
#include "engine/ui/controls/dropdown_list.h"
#include "engine/ui/controls/text_field.h"
#include "liveevents/flights/live_event_flights_manager.h"

namespace devtools {
namespace {

constexpr std::string_view ScreenTemplate = "devtools/sync_config";
constexpr std::string_view LiveEventFlightVersionKey = "live_event_flight_version";
constexpr std::string_view DefaultLiveEventAppName = "com.orvane.snakehalvane.liveevents";

void ShowResponse(const std::string& title, const std::string& message, const std::string& ok) {
    engine::Alert::Show({.title = title, .message = message, .buttons = {{ok, {}}}});
}

/// Writes the scrambled text on a worker, saves the hash that vouches for it, and reports on the main thread.
void WriteCache(const app::LocalConfigHashKey& hashKey, const std::filesystem::path& path, std::string json,
                std::function<void(bool)> onComplete) {
    // The hash is set up from the plain JSON, not from the encoded text that goes into the file.
    app::LocalConfigHash hash = app::LocalConfigHash::FromConfigJson(hashKey, json);
    // The game keeps a second copy beside the cache, which must not stay behind with the older content.
    app::ObjectSerializer::WriteTextAsync(std::filesystem::path(path) += ".bak",
                                          app::XorEncryption::Default().Encode(json));
    // The callback hears of this write alone; the result of writing the second copy is not passed
    // on.
    app::ObjectSerializer::WriteTextAsync(path, app::XorEncryption::Default().Encode(json))
        .OnComplete([hash, onComplete](const app::Future<bool>& written) mutable {
            // Both tests are needed, since a task can run to its end and still return false.
            const bool success = written.State() == app::FutureState::Success && written.Value();
            if (success) {
                // The hash is saved only once the file is written. Saved earlier, it could vouch
                // for content that never reached the disk.
                hash.ComputeHash();
                hash.SaveComputedHash();
            }
            onComplete(success);
        });
}

}  // namespace

// The version matters only for SpecificFlightNumber and is passed on as typed: "1234" gives
// "1234", while Live gives "live" whatever the text says. The throw is reached only by a value
// outside the enumeration.
std::string ToRequestParam(FlightType type, const std::string& specificVersion) {
    switch (type) {
        case FlightType::Live: return "live";
        case FlightType::Test: return "test";
        case FlightType::SpecificFlightNumber: return specificVersion;
    }
    throw std::out_of_range("flightType");
}

std::string FlightAppName(ConfigType type) {
    switch (type) {
        case ConfigType::MainFlights: return app::ApplicationInfo::FlightAppName();
        case ConfigType::LiveEventFlights: {
            // The id that the game's own live-event client sends.
            const liveevents::LiveEventFlightsManager* manager = liveevents::LiveEventFlightsManager::Current;
            // A stored setting comes first, then the name held by the running manager, and the
            // constant above only when there is no manager.
            return engine::Settings::Get(SyncConfigDebugMenu::LiveEventAppNameSetting,
                                         manager ? manager->AppName : std::string(DefaultLiveEventAppName));
        }
    }
    throw std::out_of_range("configType");
}

// Main flights are asked for by the application's version, live-event flights by a version of
// their own kept in the tuning data.
std::string DefaultAppVersion(ConfigType type) {
    switch (type) {
        case ConfigType::MainFlights: return app::ApplicationInfo::Version;
        case ConfigType::LiveEventFlights: return app::SharedAppConfig::Tuning().LiveEventFlightVersion;
    }
    throw std::out_of_range("configType");
}

void ConfigCacheWriter::TryWrite(ConfigType type, std::string configJson, std::function<void(bool)> onComplete) {
    switch (type) {
        case ConfigType::MainFlights: return WriteMainFlight(std::move(configJson), std::move(onComplete));
        case ConfigType::LiveEventFlights: return WriteLEFlight(std::move(configJson), std::move(onComplete));
    }
    throw std::out_of_range("configType");
}

void ConfigCacheWriter::WriteMainFlight(std::string configJson, std::function<void(bool)> onComplete) {
    app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig();
    if (!config) return engine::LogError("There is no configuration to sync into");
    // Memory is updated before the disk, so the game runs on the new values even if the cache
    // can't be written. The text is still needed below, which is why it is moved only in the last
    // call.
    config->Overwrite(configJson);
    config->OnConfigUpdated();
    // The values now in use came from JSON, so the configuration must no longer count as binary.
    app::AppConfig::setIsUsingBinaryConfig(false);
    WriteCache(app::MainFlightsLocalConfigHashKey(), app::Paths::ConfigCachePath(), std::move(configJson),
               std::move(onComplete));
}

void ConfigCacheWriter::WriteLEFlight(std::string configJson, std::function<void(bool)> onComplete) {
    const liveevents::LiveEventFlightsManager* manager = liveevents::LiveEventFlightsManager::Current;
    app::SharedAppConfig* liveEventConfig = manager ? manager->LiveEventConfig() : nullptr;
    if (!liveEventConfig) return engine::LogError("There is no live-event configuration to sync into");
    liveEventConfig->Overwrite(configJson);
    engine::Preferences::SetString(LiveEventFlightVersionKey, DefaultAppVersion(ConfigType::LiveEventFlights));
    // As the game's own fetch does: a launch keeps the cache only for the app version that wrote it.
    engine::Preferences::SetString(liveevents::LiveEventFlightsManager::AppVersionKey, app::ApplicationInfo::Version);
    // One save covers both version strings set above.
    engine::Preferences::Save();
    // The notice is raised on the main configuration, although it was the live-event one that was
    // overwritten.
    if (app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig()) config->OnConfigUpdated();
    WriteCache(app::LiveEventFlightsLocalConfigHashKey(), app::Paths::LiveEventConfigCachePath(), std::move(configJson),
               std::move(onComplete));
}

SyncConfigDebugMenu::SyncConfigDebugMenu() = default;
SyncConfigDebugMenu::~SyncConfigDebugMenu() = default;

// No pointer to the screen is kept, so each call makes another one, which lasts until its own
// Close.
void SyncConfigDebugMenu::Open() {
    engine::Instantiate(engine::LoadTemplate(ScreenTemplate));
}

void SyncConfigDebugMenu::Start() {
    if (_flightTypeChoice) {
        // The order must follow the numeric values of FlightType, because the enumeration is cast
        // straight to an option index.
        _flightTypeChoice->SetOptions({"Live", "Test", "Flight number"});
        _flightTypeChoice->SetValueWithoutNotify(static_cast<int>(_flightType));
    }
    if (_flightField) _flightField->SetTextWithoutNotify(GetFlight());
}

// Text that is more than blanks is returned as typed, untrimmed. Otherwise the loaded
// configuration's flight version is given, or "0" when none is loaded.
std::string SyncConfigDebugMenu::GetFlight() const {
    if (!engine::Trim(_flight).empty()) return _flight;
    const app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig();
    return config ? std::to_string(config->FlightVersion) : "0";
}

void SyncConfigDebugMenu::SendServerRequest(ConfigType configType) {
    // A press during a running request is dropped; replacing the client now would destroy it in
    // mid-request.
    if (_requesting) return;
    app::Service* service = configType == ConfigType::MainFlights ? _mainFlightService : _sharedLEFlightService;
    // Tested before the flag is set, since no event would come to clear it and the screen would
    // refuse every later press.
    if (!service) return engine::LogError("The sync screen has no service for that configuration");
    // Kept because the answer comes later, when OnComplete needs it to choose the cache to write.
    _configType = configType;
    _requesting = true;
    // The client stores no hash, so that every press fetches, whatever an earlier sync took.
    _flightInternal = std::make_unique<app::FlightsInternal>(service, "");
    // All three handlers are added before the request starts, so that even an immediate answer
    // finds them.
    _flightInternal->Complete.Add(this, [this](const app::SharedJson& tables) {
        const bool isNull = !tables || tables->IsNull();
        // Anything but a map counts as zero entries. An answer of {} or [1, 2] is therefore
        // reported as empty with isNull False, and neither overwrites the configuration.
        const core::JsonMap* entries = isNull ? nullptr : tables->If<core::JsonMap>();
        const std::size_t count = entries ? entries->size() : 0;
        OnComplete(isNull ? std::string() : tables->Dump(), count == 0, count, isNull);
    });
    _flightInternal->Failed.Add(this, &SyncConfigDebugMenu::OnFailed);
    _flightInternal->Skipped.Add(this, &SyncConfigDebugMenu::OnSkipped);
    // A blank version falls back to the default for the chosen configuration; any other text is
    // sent as typed.
    const std::string version = engine::Trim(_appVersion).empty() ? DefaultAppVersion(configType) : _appVersion;
    _flightInternal->RequestForData(FlightAppName(configType), version, app::ApplicationInfo::Udid(),
                                    ToRequestParam(_flightType, _flight));
}

void SyncConfigDebugMenu::FinishRequest() {
    // This runs inside one of the client's own events, so destroying the client here would free
    // the object whose handler is still running. It is parked instead, and goes when the next
    // request finishes or the screen is destroyed.
    _finishedClient = std::move(_flightInternal);
    _requesting = false;
}

void SyncConfigDebugMenu::OnFailed(const std::string& error) {
    FinishRequest();
    ShowResponse("Flight Request Failed!", error, "Close");
}

void SyncConfigDebugMenu::OnSkipped() {
    FinishRequest();
    ShowResponse("Flight Request Skipped!", "Flight Request Skipped!", "Close");
}

void SyncConfigDebugMenu::OnComplete(const std::string& configJson, bool isEmpty, std::size_t count, bool isNull) {
    // Ends the request before anything else, so each outcome below, an early return included,
    // leaves the screen ready for another press.
    FinishRequest();
    if (isEmpty) {
        return ShowResponse("Fetched empty config!",
                            fmt::format("Response data isNull: {} dataCount: {}", isNull ? "True" : "False", count),
                            "OK");
    }
    // The callback captures nothing from the screen, which may be closed before the write ends.
    ConfigCacheWriter::TryWrite(_configType, configJson, [](bool success) {
        if (success) return ShowResponse("Sync Config Success!", "Flights has been successfully synced!", "OK");
        ShowResponse("Synced Config Saving Failed!",
                     "Flights has been successfully synced but failed to write to cache", "OK");
    });
}

void SyncConfigDebugMenu::Close() {
    // Destroys the object that owns this component, and the component with it, so no member may be
    // used afterwards.
    engine::Destroy(&Owner());
}

}  // namespace devtools
