/*
 * Turns moments of play into design events and records the app version whenever a configuration
 * update is noticed. The named notices all go through the two NewDesignEvent overloads, one of
 * which splits its text at the delimiter while the other takes the value separately. On the
 * component side, Awake publishes the instance and Start sends the app start event.
 */
#include "analytics/analytics_manager.h"

#include "analytics/events/game_facts.h"
#include "app/config/shared_app_config.h"
#include "app/context/application_info.h"
#include "engine/app/design_events.h"
#include "engine/base/strings.h"
#include "engine/describe/enum_names.h"
#include "engine/storage/preferences.h"
#include "player/settings/global_game_settings.h"

namespace analytics {

using app::GlobalObserver;
using engine::DesignEvents;

void AnalyticsManager::NewDesignEvent(std::string_view eventString) {
    if (!mInited) engine::LogError("Analytics not inited yet!");
    const std::vector<std::string_view> parts = engine::Split(eventString, Delimiter);
    const bool hasParameter = parts.size() == 2 || parts.size() == 3;
    // The parameter's key is the part before the last. "a:b" sends event "a" with a = "b", and
    // "a:k:b" sends event "a" with k = "b". With one part, or more than three, the key stays empty
    // and the event goes out without parameters.
    const std::string key(hasParameter ? parts[parts.size() - 2] : "");
    DesignEvents::Parameters parameters;
    if (!key.empty()) parameters[key] = std::string(parts.back());
    DesignEvents::Send(std::string(parts.front()), parameters);
}

// The text isn't split here: "scoreReach" with 10 sends event "scoreReach" with scoreReach = "10".
void AnalyticsManager::NewDesignEvent(std::string_view eventString, int value) {
    const std::string name(eventString);
    DesignEvents::Send(name, {{name, std::to_string(value)}});
}

void AnalyticsManager::onAppStart() {
    NewDesignEvent(AnalyticsPrefKeys::AppStartKey);
}

void AnalyticsManager::onTutorialStart() {
    NewDesignEvent(AnalyticsPrefKeys::TutorialStartKey);
}

void AnalyticsManager::onTutorialEnd() {
    NewDesignEvent(AnalyticsPrefKeys::TutorialEndKey);
}

void AnalyticsManager::sendScoreReach(int value) {
    NewDesignEvent(AnalyticsPrefKeys::ScoreReachKey, value);
}

void AnalyticsManager::onGameStart() {
    NewDesignEvent(engine::Format(AnalyticsPrefKeys::GameStartKey, engine::EnumName(GameFacts::GameType())));
    // The second event needs the player's settings; without them just the game start is sent.
    const player::GlobalGameSettings* settings = player::GlobalGameSettings::Instance;
    if (!settings) return;
    NewDesignEvent(settings->ControlsPosition() == player::ControlsPosition::RightHanded
                       ? AnalyticsPrefKeys::RightJoystick_GameSessionKey
                       : AnalyticsPrefKeys::LeftJoystick_GameSessionKey);
}

void AnalyticsManager::onGameEnd(int /*score*/) {
    NewDesignEvent(engine::Format(AnalyticsPrefKeys::GameEndKey, engine::EnumName(GameFacts::GameType())));
}

void AnalyticsManager::OnConfigSkipped() {
    engine::Preferences::SetString(AnalyticsPrefKeys::FlightsSyncedConfigAppVersionKey, app::ApplicationInfo::Version);
}

void AnalyticsManager::Awake() {
    Current = this;
    Init();
    // The update may have come while the launch screen was still showing.
    const app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig();
    // The observer is added only in OnEnable, so this check is what records an update that came
    // before it.
    if (config && config->SyncedFlightVersion() != 0) OnConfigSkipped();
}

void AnalyticsManager::OnEnable() {
    GlobalObserver::AddObserver<app::ConfigUpdatedEvent>(this, &AnalyticsManager::OnConfigUpdated);
}

void AnalyticsManager::OnDisable() {
    GlobalObserver::RemoveObserver<app::ConfigUpdatedEvent>(this, &AnalyticsManager::OnConfigUpdated);
}

void AnalyticsManager::Start() {
    onAppStart();
}

void AnalyticsManager::OnConfigUpdated(const app::ConfigUpdatedEvent& /*event*/) {
    OnConfigSkipped();
}

}  // namespace analytics
