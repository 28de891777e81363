/*
 * Carries a flight reply from a game event into the live configuration. Awake binds the two
 * completion handlers to the listener, and both go through Apply, which turns the tables into text
 * in a Future, overwrites the configuration and tells it that it was updated. The handlers of
 * ConfigLoadedEvent and ConfigUpdatedEvent set up the feature switches and later refresh them. A
 * game reply, new or unchanged, also leads to a request for the live event flight.
 */
#include "app/flights/game_controller.h"

#include "app/config/app_update_config.h"
#include "app/config/shared_app_config.h"
#include "app/context/log.h"
#include "app/events/game_event.h"
#include "app/events/object_variables.h"
#include "app/prefs/prefs_manager.h"
#include "app/threading/future.h"
#include "engine/render/screen.h"
#include "engine/scene/templates.h"
#include "liveevents/flights/live_event_flights_manager.h"
#include "ui/shell/game_manager.h"

namespace app {

IFeature* GameControllerFeature::Init(IContext*) {
    engine::Instantiate(*GameControllerTemplate).SetName("SYS_GameController");
    return this;
}

bool GameController::SessionLoggingEnabled() {
    return PrefsUtil::GetBool(SessionLoggingEnabledKey, false);
}

void GameController::SetSessionLoggingEnabled(bool isEnabled) {
    if (isEnabled) PrefsUtil::SetBool(SessionLoggingEnabledKey, true);
}

void GameController::Awake() {
    engine::Screen::KeepAwake();
    Owner().KeepAcrossScenes();
    auto* listener = Owner().GetComponent<GameEventListener>();
    if (!listener) return;
    listener->ResponseTo("FlightsComplete").Add(this, &GameController::OnFlightsRequestComplete);
    listener->ResponseTo("AppUpdatesComplete").Add(this, &GameController::OnOVAppUpdatesFlightRequestComplete);
}

void GameController::OnEnable() {
    GlobalObserver::AddObserver<ConfigLoadedEvent>(this, &GameController::OnConfigLoaded);
    GlobalObserver::AddObserver<ConfigUpdatedEvent>(this, &GameController::OnConfigUpdated);
}

void GameController::OnDisable() {
    GlobalObserver::RemoveObserver<ConfigLoadedEvent>(this, &GameController::OnConfigLoaded);
    GlobalObserver::RemoveObserver<ConfigUpdatedEvent>(this, &GameController::OnConfigUpdated);
}

void GameController::OnConfigLoaded(const ConfigLoadedEvent&) {
    SharedAppConfig* config = SharedAppConfig::LocalConfig();
    if (!config) return;
    config->InitializePlayerToggleableFeatureManager();
    config->InitializeFeaturesConfig();
    config->InitializeGameUIFeaturesConfig();
    config->ResetConfigCaches();
}

void GameController::OnConfigUpdated(const ConfigUpdatedEvent&) {
    SharedAppConfig* config = SharedAppConfig::LocalConfig();
    if (!config) return;
    config->UpdatePlayerToggleableConfig();
    config->UpdateFeaturesConfig();
    config->UpdateGameUIFeaturesConfig();
    config->ResetConfigCaches();
}

void GameController::OnFlightsRequestComplete(engine::AssetObject* arg) {
    Apply(arg, SharedAppConfig::LocalConfig(), [this] {
        // Reached only once the tables are written. LocalConfigFeature sets this flag when it
        // falls back to the built-in tables, and the reply has now been written over them.
        AppConfig::setIsUsingBinaryConfig(false);
        RequestLiveEventFlight();
    });
}

void GameController::OnOVAppUpdatesFlightRequestComplete(engine::AssetObject* arg) {
    // Nothing follows here: the flag and the live event flight go with the game's configuration.
    Apply(arg, OVAppUpdateSharedConfig::OVAppUpdatesLocalConfig(), [] {});
}

void GameController::OnFlightsRequestSkipped() {
    if (AppConfig* config = SharedAppConfig::LocalConfig()) config->OnConfigSkipped();
    // The app-update flight has no skip event of its own, so its configuration is told here, on
    // the game's skip.
    if (AppConfig* config = OVAppUpdateSharedConfig::OVAppUpdatesLocalConfig()) config->OnConfigSkipped();
    RequestLiveEventFlight();
}

void GameController::Apply(engine::AssetObject* arg, Ref<AppConfig> config, std::function<void()> afterwards) {
    // The cast gives null for a null argument as well as for another type.
    const auto* reply = dynamic_cast<ObjectVariable*>(arg);
    if (!reply || !reply->Value || !reply->Value->IsMap()) return;

    // Captures the configuration itself, so the tables go into the object that was current when
    // the reply came, even if another is set meanwhile.
    const auto onWritten = [this, config, afterwards](const Future<std::string>& json) {
        try {
            if (json.State() == FutureState::Error) throw std::runtime_error(json.Error());
            config->Overwrite(json.Value());
        } catch (const std::exception& error) {
            // A failure ends here: no update is announced and afterwards does not run, so no live
            // event flight is requested.
            return Log::Warning(Name(), fmt::format("Flights error: {}", error.what()));
        }
        Log::Verbose(Name(), "Flights complete: " + config->Name());
        config->OnConfigUpdated();
        afterwards();
    };
    Future<std::string>().Process([tables = reply->Value] { return tables->Dump(); }).OnComplete(this, onWritten);
}

void GameController::RequestLiveEventFlight() {
    if (!SharedAppConfig::IsFeatureOn(EnableFeatureConstants::LiveEventSpecificFlights)) return;
    // Replies can follow each resume while the routine still waits for the scene. Without this
    // test several routines would wait, and each would send its own request.
    if (!_liveEventRequest.IsRunning()) _liveEventRequest = StartRoutine(RequestLiveEventFlightOncePossible());
}

Routine GameController::RequestLiveEventFlightOncePossible() {
    // The first reply usually comes long before the main scene.
    while (!ui::GameManager::Current) co_await engine::NextFrame();
    ui::GameManager::Current->LiveEventFlightsManager->RequestFlight();
}

}  // namespace app
