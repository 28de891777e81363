#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace app {
struct ConfigUpdatedEvent;
}

namespace analytics {

struct AnalyticsPrefKeys {
    // Design events.
    static constexpr char AppStartKey[] = "appStart";
    static constexpr char TutorialStartKey[] = "TutorialStart";
    static constexpr char TutorialEndKey[] = "TutorialEnd";
    static constexpr char ScoreReachKey[] = "scoreReach";
    static constexpr char GameStartKey[] = "gameStart:{0}";
    static constexpr char GameEndKey[] = "gameEnd:{0}";
    static constexpr char LeftJoystick_GameSessionKey[] = "leftJoystick_gameSession";
    static constexpr char RightJoystick_GameSessionKey[] = "rightJoystick_gameSession";

    /// Preference key: which version of the game last fetched its configuration.
    static constexpr char FlightsSyncedConfigAppVersionKey[] = "flights_synced_config_app_version";
};

/// Sends a few simple design events to the engine's own analytics, and notes which version of the app each
/// configuration update was for.
class AnalyticsManager : public engine::Component {
public:
    static inline Ref<AnalyticsManager> Current;
    static constexpr char Delimiter = ':';

    void Init() { mInited = true; }

    /// "name", "name:value" or "name:key:value".
    void NewDesignEvent(std::string_view eventString);
    /// The text is the event's name and the value's key.
    void NewDesignEvent(std::string_view eventString, int value);

    void onAppStart();
    void onTutorialStart();
    void onTutorialEnd();
    void sendScoreReach(int value);
    void onGameStart();
    void onGameEnd(int score);

    void OnConfigSkipped();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnConfigUpdated(const app::ConfigUpdatedEvent& event);

    bool mInited = false;

    DESCRIBE(AnalyticsManager, (engine::Component))
};

}  // namespace analytics
