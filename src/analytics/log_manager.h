#pragma once

#include <string>
#include <string_view>

#include "analytics/events/game_end_parameters.h"
#include "analytics/events/vocabulary.h"
#include "engine/scene/component.h"

namespace app {
struct ConfigUpdatedEvent;
}
namespace game {
enum class GameType;
}
namespace player {
enum class RedeemCreditType;
}
namespace sdk {
struct InGameEvent;
}

namespace analytics {

class AnalyticsFeature;
struct AnalyticsEvent;
enum class OVAnalyticsNetworkType;

/// The game's one way into analytics: an operation for each thing that can happen, which builds the event at once and
/// picks its destinations. Nothing waits and nothing is reported back. It also follows the app's launch, pauses and
/// quit, and keeps the play session and the custom dimensions up to date.
///
///     if (LogManager* log = LogManager::SharedInstance) log->LogShowScreen(ScreenName::MainMenu);
class LogManager : public engine::Component {
public:
    static inline Ref<LogManager> SharedInstance;
    static constexpr char ShouldLogAshwingKey[] = "ShouldLogAshwing";

    Ref<AnalyticsFeature> Feature;

    // The app.
    void LogFirstAppLaunch();
    void LogAppLaunch(AppLaunchType launchType, AppLaunchMethod method);
    /// The app goes to the background.
    void LogAppExit();
    /// Reports the last quit, with the length of the session that it ended.
    void LogAppQuit();

    // The match.
    void LogGameStart(bool isRevive, int bonusMass, int skinID, bool startBig, int currentRoom, std::string_view mode);
    void LogGameEnd(const GameEndParameters& parameters);
    /// Sends an event only for the configured counts, and for each once on a device.
    void LogSpecificNumberOfGamesCompleted(int completedGameCount);
    /// Reports the highest configured score that was reached, each once on a device.
    void LogScoreAchievedInOneGame(int score);

    // The player and their skins.
    void LogPlayerNameChange(std::string_view playerName);
    void LogSkinUnlocked(int skinID, int totalSkins, std::string_view conditionName);
    void LogDailyChallengeAttempt(int attemptCount, int skinID, std::string_view mode);
    void LogDailyChallengeComplete(int attemptCount, int skinID, std::string_view mode);
    void LogAllSkinsUnlocked();
    void LogAllBaseSkinsUnlocked();
    void LogSkinChange(int skinID);

    void LogTutorialStart();
    /// `duration` is in seconds.
    void LogTutorialEnd(double duration);
    void LogTutorialStep(std::string_view stepName);

    // Marketing.
    void LogShareAttempt(int score, int highScore);
    void LogShare(int score, int highScore, std::string_view method, bool completed);
    void LogCampaignOpen();
    void LogCampaignConvert();
    void LogRateUs(int attempts);
    void LogRateAttempt(bool choice);
    void LogRateSuccess();
    void LogRateFail();
    void LogRedeemCredits(player::RedeemCreditType redeemCreditType, int amount, std::string_view metadata);

    // Settings, screens and popups. The texts are those of vocabulary.h.
    void LogSettingsChanged(SettingsChangedType settingsType, std::string_view value);
    void LogSettingsOpened(SettingsOpenedType settingsType);
    void LogNotificationSet(bool enabled);
    /// Only the revive popup has a `mode`, and only the challenger popup a `type`.
    void LogPopupInteraction(std::string_view source, std::string_view choice, std::string_view mode = "",
                             std::string_view type = "");
    void LogEventPopupInteraction(std::string_view source, std::string_view choice);
    void LogEventPopupInteraction(std::string_view source, std::string_view choice, std::string_view rank,
                                  std::string_view eventKey);
    void LogUIShowEvent(std::string_view source);
    void LogUIInteractionEvent(std::string_view source, std::string_view interaction, std::string_view reward = "none",
                               double value = 0);
    void LogShowScreen(std::string_view screen);

    // Live events.
    void LogLiveEventGameStart(bool isRevive, bool isForcePlay, game::GameType gameType);
    void LogLiveEventGameComplete(const GameEndParameters& parameters, game::GameType gameType);
    /// `state` is "none", "start" or "finish".
    void LogLiveEventStep(std::string_view state, game::GameType gameType);
    /// Whether the current game belongs to a live event.
    static bool ShouldLogLiveEventGameEvents();

    void LogLocalNotificationReceived(std::string_view type);
    void LogLocalNotificationOpened(std::string_view type);
    void LogRemoteNotificationReceived(std::string_view title, std::string_view body);

    // The games SDK.
    void LogHalvaneUIShown();
    void LogHalvaneUIHidden();
    void LogHalvaneEvent(std::string_view eventName);
    void LogHalvaneProgressCheckpointEvent(std::string_view checkpoint, double time_elapsed);
    /// Sends a copy of a telemetry event to the attribution service.
    void LogAppsflyerEvent(std::string_view eventName, const sdk::InGameEvent& event);

    /// The last run ended in a quit that has not been reported yet.
    static bool ShouldLogAppQuit();
    static AppLaunchMethod GetAppLaunchMethod() { return AppLaunchMethod::Direct; }
    static bool ShouldEnableAshwingLogging() { return true; }
    static bool ShouldLogAshwing();
    /// Once on, it stays on.
    static void SetShouldLogAshwing(bool shouldLog);

private:
    /// The stored preference that holds the minutes of the session which the last quit ended.
    static constexpr char QuitSessionTimeKey[] = "logAppQuitSessionTime";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    Routine StartAtEndOfFrame();
    void OnConfigUpdated(const app::ConfigUpdatedEvent& event);
    /// Resumes now, or as soon as the signed-in player's profile is in place.
    void AnalyticsResume();
    void Resume();
    void SetCustomDimensions();
    void ToggleLoggingIfNeeded();

    /// To every destination but attribution.
    void Send(const AnalyticsEvent& event);
    void Send(const AnalyticsEvent& event, OVAnalyticsNetworkType networks, bool overrideEnable = false);

    bool _isStartFinished = false;

    DESCRIBE(LogManager, (engine::Component), Feature)
};

}  // namespace analytics
