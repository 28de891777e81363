/*
 * Turns each happening in the game into an event: an operation may print a debug line or check a
 * feature switch, then has AnalyticsHelper build the event and passes it to Send, which hands it
 * to Feature with a mask of destinations. Without a mask, Send uses NoTenjinAndAppsflyer, and
 * operations that need another set name their own. Milestones also go through a configured list
 * and a stored flag, so that each is sent once per device. Feature has to be assigned before an
 * event is sent, since Send calls straight through it.
 */
#include "analytics/dispatch/analytics_feature.h"
#include "analytics/events/analytics_helper.h"
#include "analytics/events/game_facts.h"
#include "analytics/log_manager.h"
#include "app/config/shared_app_config.h"
#include "app/context/log.h"
#include "app/prefs/prefs_manager.h"
#include "app/time/game_time.h"
#include "engine/base/strings.h"
#include "engine/describe/enum_names.h"
#include "engine/storage/preferences.h"
#include "player/credits/credits_info.h"

namespace analytics {

using app::GameTime;
using app::SharedAppConfig;
using engine::EnumName;
using Switch = app::EnableFeatureConstants;
using Mask = OVAnalyticsNetworkType;

namespace {

// Tenjin is named here because the default mask leaves it out; a milestone sent through the
// one-argument Send would not reach it.
constexpr Mask MilestoneNetworks = Mask::Tenjin | Mask::Firebase;

// fmt::format_string checks the message against its arguments at compile time, so a placeholder
// that does not fit its argument fails the build.
template <class... Args>
void PrintLog(fmt::format_string<Args...> message, Args&&... args) {
    if (!app::Log::ShouldShowLog()) return;
    app::Log::Verbose("Analytics", ">>>>>>>>> " + fmt::format(message, std::forward<Args>(args)...), "yellow");
}

/// The largest whole number in a list such as "100,500" that is not above `value`; -1 when there is none.
int HighestPossibleLoggingValue(std::string_view list, int value) {
    // Minus one marks no match. Callers test for a negative result, so a listed 0 still counts as
    // a match.
    int highest = -1;
    for (const std::string_view item : engine::Split(list, ',')) {
        const auto number = engine::ParseNumber<int>(item);
        // Items that do not parse are skipped, and taking the maximum makes the list's order
        // irrelevant. With "500,100,1000" and a value of 600, both 500 and 100 qualify and 500 is
        // returned; with 99 none does and the result is -1.
        if (number && *number <= value) highest = std::max(highest, *number);
    }
    return highest;
}

/// True only the first time on this device.
bool ClaimMilestone(const std::string& kind, int number) {
    // The number is part of the key, so every milestone has its own flag: score 500 is stored as
    // "LogScoreAchieved500". Changing a prefix would make devices report their milestones again.
    const std::string key = kind + std::to_string(number);
    if (app::PrefsUtil::GetBool(key, false)) return false;
    // The flag is set before the caller sends the event, so calling this without sending uses the
    // milestone up.
    app::PrefsUtil::SetBool(key, true);
    return true;
}

}  // namespace

void LogManager::Send(const AnalyticsEvent& event) {
    Send(event, Mask::NoTenjinAndAppsflyer);
}

void LogManager::Send(const AnalyticsEvent& event, Mask networks, bool overrideEnable) {
    Feature->LogEvent(event, networks, overrideEnable);
}

bool LogManager::ShouldLogLiveEventGameEvents() {
    // The live event methods further down do not ask this themselves; they leave the check to
    // their callers.
    return GameFacts::GameType() == game::GameType::Event || GameFacts::GameType() == game::GameType::Leaderboard;
}

void LogManager::LogFirstAppLaunch() {
    PrintLog("First App Launch");
    Send(AnalyticsHelper::CreateFirstAppLaunchEvent());
}

void LogManager::LogAppLaunch(AppLaunchType launchType, AppLaunchMethod method) {
    PrintLog("App launch: {}", EnumName(launchType));
    // The time spent on the launch screen, as the difference of two readings. It is reported
    // beside the loading time, as a separate value.
    const float launchScreenTime = GameTime::LaunchScreenWatchTimeEnd() - GameTime::LaunchScreenWatchTimeStart();
    Send(AnalyticsHelper::CreateAppLaunchEvent(launchType, method, GameTime::LoadingTime(), launchScreenTime));
}

void LogManager::LogAppExit() {
    PrintLog("App Exit");
    // The exit is reported either way; the switch only decides whether Localytics is among the
    // destinations. In LogAppQuit the same switch drops the event altogether.
    const bool isOn = SharedAppConfig::IsFeatureOn(Switch::LogAppExit);
    Send(AnalyticsHelper::CreateAppExitEvent(),
         isOn ? Mask::NoTenjinAndAppsflyer : Mask::NoLocalyticsAndTenjinAndAppsflyer);
}

void LogManager::LogAppQuit() {
    if (!SharedAppConfig::IsFeatureOn(Switch::LogAppExit)) return;
    PrintLog("App Quit");
    // The minutes come from preferences, where OnApplicationQuit of the earlier run left them; the
    // current session says nothing about that run.
    Send(AnalyticsHelper::CreateAppQuitEvent(engine::Preferences::GetFloat(QuitSessionTimeKey)));
}

void LogManager::LogGameStart(bool isRevive, int bonusMass, int skinID, bool startBig, int currentRoom,
                              std::string_view mode) {
    PrintLog("Game Start: revive {}, bonus mass {}, skin {}", isRevive, bonusMass, skinID);
    // The braced list does not follow the order of the parameters: currentRoom and mode come
    // before startBig, which goes last.
    Send(
        AnalyticsHelper::CreateGameStartEvent({isRevive, bonusMass, skinID, currentRoom, std::string(mode), startBig}));
}

void LogManager::LogGameEnd(const GameEndParameters& parameters) {
    PrintLog("Game End: {} after {:.1f} s", parameters.causeOfDeath, parameters.lifeDuration);
    Send(AnalyticsHelper::CreateGameEndEvent(parameters));
}

void LogManager::LogSpecificNumberOfGamesCompleted(int completedGameCount) {
    const int listed =
        HighestPossibleLoggingValue(SharedAppConfig::Tuning().NumberOfGamesCompletedToLog, completedGameCount);
    // Only an exact hit counts. With "5,10" listed, 7 games give 5, which differs from 7, so
    // nothing is sent; 10 games give 10. ClaimMilestone stands last because it stores its flag,
    // which must not happen for a count that is not reported.
    if (listed < 0 || listed != completedGameCount || !ClaimMilestone("LogGameCompletedCount", listed)) return;
    Send(AnalyticsHelper::CreateSpecificNumberOfGamesCompleted(listed), MilestoneNetworks);
}

void LogManager::LogScoreAchievedInOneGame(int score) {
    const int threshold = HighestPossibleLoggingValue(SharedAppConfig::Tuning().ScoresInOneGameToLog, score);
    // Only the highest threshold reached is claimed. With "100,500", a first score of 600 sends
    // 500 and leaves 100 unclaimed, so a later 150 still sends 100, while a later 700 lands on 500
    // again and sends nothing.
    if (threshold < 0 || !ClaimMilestone("LogScoreAchieved", threshold)) return;
    Send(AnalyticsHelper::CreateSpecificScoreAchieved(threshold), MilestoneNetworks);
}

void LogManager::LogPlayerNameChange(std::string_view playerName) {
    PrintLog("Player Name Change: {}", playerName);
    Send(AnalyticsHelper::CreatePlayerNameChangeEvent(playerName));
}

void LogManager::LogSkinUnlocked(int skinID, int totalSkins, std::string_view conditionName) {
    PrintLog("Skin Unlocked: {} by {}", skinID, conditionName);
    const AnalyticsEvent event = AnalyticsHelper::CreateSkinUnlockedEvent(skinID, totalSkins, conditionName);
    // One event is built and sent twice, because overrideEnable applies to a whole call and is set
    // only for the session log. The first mask leaves OvSessionLog out, so that log is sent a
    // single copy.
    Send(event, Mask::Localytics | Mask::Firebase | Mask::AshwingCloud | Mask::Backtrace);
    Send(event, Mask::OvSessionLog, true);
}

void LogManager::LogDailyChallengeAttempt(int attemptCount, int skinID, std::string_view mode) {
    PrintLog("Daily Challenge Attempt: skin {}, attempt {}", skinID, attemptCount);
    Send(AnalyticsHelper::CreateDailyChallengeAttemptEvent(attemptCount, skinID, mode));
}

void LogManager::LogDailyChallengeComplete(int attemptCount, int skinID, std::string_view mode) {
    PrintLog("Daily Challenge Complete: skin {}, attempt {}", skinID, attemptCount);
    Send(AnalyticsHelper::CreateDailyChallengeCompleteEvent(attemptCount, skinID, mode));
}

void LogManager::LogAllSkinsUnlocked() {
    PrintLog("All Skins Unlocked");
    Send(AnalyticsHelper::CreateAllSkinsUnlockedEvent());
}

void LogManager::LogAllBaseSkinsUnlocked() {
    PrintLog("All Base Skins Unlocked");
    Send(AnalyticsHelper::CreateAllBaseSkinsUnlockedEvent());
}

void LogManager::LogSkinChange(int skinID) {
    PrintLog("Skin Change: {}", skinID);
    Send(AnalyticsHelper::CreateSkinChangedEvent(skinID));
}

void LogManager::LogTutorialStart() {
    PrintLog("Tutorial Start");
    Send(AnalyticsHelper::CreateTutorialStartEvent());
}

void LogManager::LogTutorialEnd(double duration) {
    PrintLog("Tutorial End: {:.1f} s", duration);
    Send(AnalyticsHelper::CreateTutorialEndEvent(duration));
}

void LogManager::LogTutorialStep(std::string_view stepName) {
    PrintLog("Tutorial Step: {}", stepName);
    Send(AnalyticsHelper::CreateTutorialStepEvent(stepName));
}

void LogManager::LogShareAttempt(int score, int highScore) {
    PrintLog("Share Attempt: {}", score);
    Send(AnalyticsHelper::CreateShareAttemptEvent(score, highScore));
}

void LogManager::LogShare(int score, int highScore, std::string_view method, bool completed) {
    PrintLog("Share: {} by {}", score, method);
    Send(AnalyticsHelper::CreateShareEvent(score, highScore, method, completed));
}

void LogManager::LogCampaignOpen() {
    PrintLog("Campaign Open");
    Send(AnalyticsHelper::CreateCampaignOpenEvent());
}

void LogManager::LogCampaignConvert() {
    PrintLog("Campaign Convert");
    Send(AnalyticsHelper::CreateCampaignConvertEvent());
}

void LogManager::LogRateUs(int attempts) {
    PrintLog("Rate Us: attempt {}", attempts);
    Send(AnalyticsHelper::CreateRateUsEvent(attempts));
}

void LogManager::LogRateAttempt(bool choice) {
    PrintLog("Rate Attempt: {}", choice);
    // The rating outcome goes to the session log alone, unlike LogRateUs, which uses the default
    // destinations.
    Send(AnalyticsHelper::CreateRateAttemptEvent(choice), Mask::OvSessionLog);
}

void LogManager::LogRateSuccess() {
    PrintLog("Rate Success");
    Send(AnalyticsHelper::CreateRateSuccessEvent(), Mask::OvSessionLog);
}

void LogManager::LogRateFail() {
    PrintLog("Rate Fail");
    Send(AnalyticsHelper::CreateRateFailEvent(), Mask::OvSessionLog);
}

void LogManager::LogRedeemCredits(player::RedeemCreditType redeemCreditType, int amount, std::string_view metadata) {
    PrintLog("Redeem Credit: {} Amount: {} Metadata: {}", EnumName(redeemCreditType), amount, metadata);
    // A skin credit reports its metadata and not the amount. Any other type reports the amount as
    // text, so 250 becomes "250" and the metadata appears only in the debug line.
    const std::string value =
        redeemCreditType == player::RedeemCreditType::skin ? std::string(metadata) : std::to_string(amount);
    Send(AnalyticsHelper::CreateRedeemCreditsEvent(EnumName(redeemCreditType), value));
}

void LogManager::LogSettingsChanged(SettingsChangedType settingsType, std::string_view value) {
    if (!SharedAppConfig::IsFeatureOn(Switch::LogSettingsChanged)) return;
    PrintLog("Settings Changed: {} to {}", EnumName(settingsType), value);
    Send(AnalyticsHelper::CreateSettingChangedEvent(settingsType, value));
}

void LogManager::LogSettingsOpened(SettingsOpenedType settingsType) {
    if (!SharedAppConfig::IsFeatureOn(Switch::LogSettingsOpened)) return;
    PrintLog("Settings Opened: {}", EnumName(settingsType));
    Send(AnalyticsHelper::CreateSettingsOpenedEvent(settingsType));
}

void LogManager::LogNotificationSet(bool enabled) {
    PrintLog("Notification Set: {}", enabled);
    Send(AnalyticsHelper::CreateNotificationSetEvent(enabled));
}

void LogManager::LogPopupInteraction(std::string_view source, std::string_view choice, std::string_view mode,
                                     std::string_view type) {
    PrintLog("Popup Interaction: {};{}", source, choice);
    if (source == PopupSource::Revive && !SharedAppConfig::IsFeatureOn(Switch::LogRevivePopup)) {
        Send(AnalyticsHelper::CreateRevivePopupEvent(source, choice, mode), Mask::NoLocalyticsAndTenjinAndAppsflyer);
    } else if (source == PopupSource::ChallengerPopup) {
        Send(AnalyticsHelper::CreateChallengerPopupEvent(source, choice, type),
             Mask::NoLocalyticsAndTenjinAndAppsflyer);
    } else {
        Send(AnalyticsHelper::CreatePopupEvent(source, choice));
    }
}

void LogManager::LogEventPopupInteraction(std::string_view source, std::string_view choice) {
    PrintLog("Event Popup Interaction: {};{}", source, choice);
    Send(AnalyticsHelper::CreateEventPopupEvent(source, choice));
}

void LogManager::LogEventPopupInteraction(std::string_view source, std::string_view choice, std::string_view rank,
                                          std::string_view eventKey) {
    PrintLog("Event Popup Interaction: {};{}", source, choice);
    Send(AnalyticsHelper::CreateEventPopupEvent(source, choice, rank, eventKey));
}

void LogManager::LogUIShowEvent(std::string_view source) {
    // Two switches apply, LogUIShow here and LogUIInteraction in the method called, so a show is
    // reported only with both on.
    if (SharedAppConfig::IsFeatureOn(Switch::LogUIShow)) LogUIInteractionEvent(source, UIInteraction::Show);
}

void LogManager::LogUIInteractionEvent(std::string_view source, std::string_view interaction, std::string_view reward,
                                       double value) {
    if (!SharedAppConfig::IsFeatureOn(Switch::LogUIInteraction)) return;
    Send(AnalyticsHelper::CreateMenuInteractionEvent(source, interaction, reward, value));
}

void LogManager::LogShowScreen(std::string_view screen) {
    // Screen views leave out Localytics as well as the two services that the default mask omits.
    Send(AnalyticsHelper::CreateShowScreenEvent(screen), Mask::NoLocalyticsAndTenjinAndAppsflyer);
}

void LogManager::LogLiveEventGameStart(bool isRevive, bool isForcePlay, game::GameType gameType) {
    Send(AnalyticsHelper::CreateLiveEventGameStart(isRevive, isForcePlay, gameType));
}

void LogManager::LogLiveEventGameComplete(const GameEndParameters& parameters, game::GameType gameType) {
    Send(AnalyticsHelper::CreateLiveEventGameComplete(parameters, gameType));
}

void LogManager::LogLiveEventStep(std::string_view state, game::GameType gameType) {
    Send(AnalyticsHelper::CreateLiveEventStep(state, gameType));
}

void LogManager::LogLocalNotificationReceived(std::string_view type) {
    Send(AnalyticsHelper::CreateLocalNotificationReceivedEvent(type));
}

void LogManager::LogLocalNotificationOpened(std::string_view type) {
    Send(AnalyticsHelper::CreateLocalNotificationOpenedEvent(type));
}

void LogManager::LogRemoteNotificationReceived(std::string_view title, std::string_view body) {
    Send(AnalyticsHelper::CreateRemoteNotificationReceivedEvent(title, body));
}

void LogManager::LogHalvaneUIShown() {
    // Goes directly to LogUIInteractionEvent and not through LogUIShowEvent, so the LogUIShow
    // switch has no effect on it. OnEnable binds this method to the SDK's callback, so game code
    // does not need to call it.
    LogUIInteractionEvent(UISource::HalvaneMenu, UIInteraction::Show);
}

void LogManager::LogHalvaneUIHidden() {
    LogUIInteractionEvent(UISource::HalvaneMenu, UIInteraction::Hide);
}

void LogManager::LogHalvaneEvent(std::string_view eventName) {
    Send(AnalyticsHelper::CreateHalvaneLogEvent(eventName));
}

void LogManager::LogHalvaneProgressCheckpointEvent(std::string_view checkpoint, double time_elapsed) {
    Send(AnalyticsHelper::CreateHalvaneProgressCheckpointEvent(checkpoint, time_elapsed));
}

void LogManager::LogAppsflyerEvent(std::string_view eventName, const sdk::InGameEvent& event) {
    // The one operation here that sends to Appsflyer, which the default mask leaves out.
    // ToggleLoggingIfNeeded turns logging to that destination on or off from the tuning.
    Send(AnalyticsHelper::CreateAppsflyerEvent(eventName, event), Mask::Appsflyer);
}

}  // namespace analytics
