/*
 * Declares the builders of the game's analytics events and the values that a game-start event
 * needs from its caller. A caller fills GameStartParameters or GameEndParameters, or passes plain
 * arguments, and gets a complete AnalyticsEvent back. The builders are static and the class holds
 * no data, so it needs no set-up; what matters is when a builder is called, as many read the
 * running game. Text arguments are views and must stay valid until the builder returns.
 */
#pragma once

#include <string>
#include <string_view>

#include "analytics/analytics_event.h"
#include "analytics/events/game_end_parameters.h"
#include "analytics/events/vocabulary.h"

namespace game {
// A declaration without enumerators is enough to pass an enum class by value, since its size is
// known. Code that names an enumerator needs the full definition.
enum class GameType;
}
namespace sdk {
// Used here by reference alone, so the full type is needed only where an event is made or read.
struct InGameEvent;
}
namespace ui {
enum class MenuState;
}

namespace analytics {

// The caller's share of the game-start event; the rest is read from the game when the event is
// built. The defaults describe a game without a revive, a bonus mass or a big start.
struct GameStartParameters {
    bool IsRevive = false;
    // Handed to AppendBoosts, which adds the time left of the timed boosts by itself.
    int BonusMass = 0;
    int SkinID = 0;
    int CurrentRoom = 0;
    std::string Mode;
    bool IsStartBig = false;
};

/// The catalogue of the game's events: a builder for each, which fixes its name, its category and its attributes. A
/// builder reads the game as it is at that moment.
class AnalyticsHelper {
public:
    using Text = std::string_view;

    static constexpr char FirstLaunchEventName[] = "First_Launch";
    static constexpr char AppLaunchEventName[] = "App_Launch";
    // Two events have this name, the exit and the quit. Whoever reads the data must look at type,
    // "multitask" or "forcequit", to tell them apart.
    static constexpr char AppExitEventName[] = "App_Exit";

    static std::string GetMenuState(ui::MenuState state);
    // The result points to a string literal, so it is never null and must not be freed.
    static const char* GetAppLaunchMethod(AppLaunchMethod method);

    // The app
    static AnalyticsEvent CreateFirstAppLaunchEvent();
    // Both times are in seconds. The time in the launch screen is subtracted from the loading
    // time, so it must be a part of it, or the difference turns negative.
    static AnalyticsEvent CreateAppLaunchEvent(AppLaunchType type, AppLaunchMethod method, float loadingTimeSeconds,
                                               float timeSpentInLaunchScreenSeconds);
    static AnalyticsEvent CreateAppExitEvent();
    // In minutes, unlike the launch times. Below 1, say 0.4, the length of the current session is
    // reported instead.
    static AnalyticsEvent CreateAppQuitEvent(float sessionTime);

    // The match
    static AnalyticsEvent CreateGameStartEvent(const GameStartParameters& parameters);
    // GameEndParametersExtension can fill the pellets, the bosses and the positions. The other
    // fields keep their defaults unless the caller sets them.
    static AnalyticsEvent CreateGameEndEvent(const GameEndParameters& parameters);
    static AnalyticsEvent CreateSpecificNumberOfGamesCompleted(int count);
    static AnalyticsEvent CreateSpecificScoreAchieved(int score);

    // The player and their skins
    static AnalyticsEvent CreatePlayerNameChangeEvent(Text playerName);
    static AnalyticsEvent CreateSkinUnlockedEvent(int skinID, int totalSkins, Text conditionName);
    static AnalyticsEvent CreateDailyChallengeAttemptEvent(int attemptCount, int skinID, Text mode);
    static AnalyticsEvent CreateDailyChallengeCompleteEvent(int attemptCount, int skinID, Text mode);
    static AnalyticsEvent CreateAllSkinsUnlockedEvent();
    static AnalyticsEvent CreateAllBaseSkinsUnlockedEvent();
    static AnalyticsEvent CreateSkinChangedEvent(int skinID);
    static AnalyticsEvent CreateShareAttemptEvent(int score, int highScore);
    static AnalyticsEvent CreateShareEvent(int score, int highScore, Text method, bool completed);

    // The tutorial
    static AnalyticsEvent CreateTutorialStartEvent();
    static AnalyticsEvent CreateTutorialEndEvent(double duration);
    static AnalyticsEvent CreateTutorialStepEvent(Text stepName);

    // Marketing
    static AnalyticsEvent CreateCampaignOpenEvent();
    static AnalyticsEvent CreateCampaignConvertEvent();
    static AnalyticsEvent CreateRateUsEvent(int attempts);
    static AnalyticsEvent CreateRateAttemptEvent(bool choice);
    static AnalyticsEvent CreateRateSuccessEvent();
    static AnalyticsEvent CreateRateFailEvent();
    static AnalyticsEvent CreateRedeemCreditsEvent(Text redeemType, Text value);
    static AnalyticsEvent CreateConversionValueEvent(int value);

    // Settings, screens and popups
    static AnalyticsEvent CreateSettingChangedEvent(SettingsChangedType settingsType, Text value);
    static AnalyticsEvent CreateSettingsOpenedEvent(SettingsOpenedType settingsType);
    static AnalyticsEvent CreateNotificationSetEvent(bool enabled);
    static AnalyticsEvent CreatePopupEvent(Text source, Text choice);
    static AnalyticsEvent CreateRevivePopupEvent(Text source, Text choice, Text mode);
    static AnalyticsEvent CreateChallengerPopupEvent(Text source, Text choice, Text type);
    // Reports the event that is running now, or "none". The overload with four arguments reports
    // the event whose key it is given.
    static AnalyticsEvent CreateEventPopupEvent(Text source, Text choice);
    static AnalyticsEvent CreateEventPopupEvent(Text source, Text choice, Text rank, Text eventKey);
    static AnalyticsEvent CreateEventUnlockPopupEvent(Text source, Text choice, Text position, bool unlocked);
    static AnalyticsEvent CreateShowScreenEvent(Text screen);
    static AnalyticsEvent CreateTapButtonEvent(Text button);
    static AnalyticsEvent CreateMenuInteractionEvent(Text type, Text interaction, Text reward, double value);

    // Notifications
    static AnalyticsEvent CreateLocalNotificationReceivedEvent(Text type);
    static AnalyticsEvent CreateLocalNotificationOpenedEvent(Text type);
    static AnalyticsEvent CreateRemoteNotificationReceivedEvent(Text title, Text body);

    // Live events
    static AnalyticsEvent CreateLiveEventGameStart(bool isRevive, bool isForcePlay, game::GameType gameType);
    static AnalyticsEvent CreateLiveEventGameComplete(const GameEndParameters& parameters, game::GameType gameType);
    static AnalyticsEvent CreateLiveEventStep(Text state, game::GameType gameType);

    // The games SDK, and events of the caller's own
    static AnalyticsEvent CreateHalvaneLogEvent(Text eventName);
    static AnalyticsEvent CreateHalvaneProgressCheckpointEvent(Text checkpoint, double time_elapsed);
    static AnalyticsEvent CreateAppsflyerEvent(Text eventName, const sdk::InGameEvent& event);
    static AnalyticsEvent CreateCustomEvent(Text eventName, core::JsonMap parameters);
};

}  // namespace analytics
