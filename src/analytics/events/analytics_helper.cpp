/*
 * Builds the game's analytics events, each as a chain that starts a set of attributes, appends
 * keys and closes with ToEvent, which fixes name and category. Many chains start from Basic, the
 * popups from Popup and the live-event games from LiveEventGame; a few start empty or fill an
 * AnalyticsEvent directly. Values come from the arguments or, through GameFacts and the appenders,
 * from the running game, so the moment of the call decides what is reported. Sending is left to
 * the caller, who gets the finished event back.
 */
#include "analytics/events/analytics_helper.h"

#include "analytics/events/analytics_event_data_extension.h"
#include "analytics/events/game_facts.h"
#include "engine/describe/enum_names.h"
#include "game/pellets/pellet_trackers.h"
#include "sdk/telemetry/in_game_event.h"
#include "ui/shell/end_ui_helper.h"

namespace analytics {
namespace {

using Category = AnalyticsCategory;
using Data = AnalyticsEventDataExtension;
using Text = AnalyticsHelper::Text;

// Shared by the popup builders, so popups are told apart by their attributes and not by the
// event's name.
constexpr char PopupEventName[] = "UI_Popup";

/// What most events begin with.
Data Basic() {
    // The appenders return a reference to the temporary Data. Returning by value copies the
    // attributes out before that temporary dies; a Data& return type would dangle. Popup and
    // LiveEventGame rely on the same thing.
    return Data().AppendBasicAttributes();
}

// The source is stored under the key "type". The defaults are the text "none" for live_event and
// the number 0 for position, which is a Json so that it can hold a number as well as a rank's
// text.
Data Popup(Text source, Text choice, Text liveEvent = Data::NotEventAttributeValue, core::Json position = 0) {
    return Basic()
        .AppendGameID()
        .AppendType(source)
        .AppendCustom("live_event", liveEvent)
        .AppendCustom("choice", choice)
        .AppendCustom("position", std::move(position));
}

/// What the start and the end of an event game begin with.
Data LiveEventGame() {
    // Starts empty and not from Basic, so both callers append the flight themselves. The roaming
    // pellet count is read from the tracker now, even for the end of a game, where
    // GameEndParameters carries a copy of its own.
    return Data()
        .AppendThemedEventCurrentStep()
        .AppendEventTotalSteps()
        .AppendScoreAndKills()
        .AppendCustom("event_roaming_pellet", game::PelletTracker::EventRoamingPelletCount)
        .AppendEventTotals();
}

// An attempt and its outcome both end here, so they have the same name and keys and differ in
// state and type.
AnalyticsEvent Share(Text state, Text type, int score, int highScore) {
    return Basic()
        .AppendCustom("state", state)
        .AppendType(type)
        .AppendCustom("score", score)
        .AppendCustom("high_score", highScore)
        .ToEvent("Share", Category::Game);
}

}  // namespace

// A value that has no enumerator, such as a number cast to the enum, is reported under the name of
// Default.
std::string AnalyticsHelper::GetMenuState(ui::MenuState state) {
    return engine::EnumName(engine::IsNamed(state) ? state : ui::MenuState::Default);
}

const char* AnalyticsHelper::GetAppLaunchMethod(AppLaunchMethod method) {
    // Without a default label a compiler can warn about an enumerator that has no case. A value
    // that matches none falls out of the switch to "unknown".
    switch (method) {
        case AppLaunchMethod::Direct: return "direct";
        case AppLaunchMethod::LocalNotification: return "local_notification";
        case AppLaunchMethod::PushNotification: return "push_notification";
        case AppLaunchMethod::URL: return "url";
        case AppLaunchMethod::HalvaneProfileSwitch: return "profile_switch";
    }
    return "unknown";
}

// Starts from an empty Data, so not even the basic attributes are sent.
AnalyticsEvent AnalyticsHelper::CreateFirstAppLaunchEvent() {
    return Data().ToEvent(FirstLaunchEventName, Category::Heartbeat);
}

// A launch that is not fresh is written "multitask" and reports 0 for both times. A fresh one with
// 6.5 seconds of loading, 2 of them in the launch screen, reports 6.5 and 4.5.
AnalyticsEvent AnalyticsHelper::CreateAppLaunchEvent(AppLaunchType type, AppLaunchMethod method,
                                                     float loadingTimeSeconds, float timeSpentInLaunchScreenSeconds) {
    const bool isFresh = type == AppLaunchType::Fresh;
    return Basic()
        .AppendType(isFresh ? "fresh" : "multitask")
        .AppendDetails(GetAppLaunchMethod(method))
        .AppendFloat("loading_time", isFresh ? loadingTimeSeconds : 0)
        .AppendFloat("loading_time_no_login_flow", isFresh ? loadingTimeSeconds - timeSpentInLaunchScreenSeconds : 0)
        .ToEvent(AppLaunchEventName, Category::Heartbeat);
}

// Zero is below the one minute at which AppendSessionMinutes starts to use its argument, so the
// current session's length is reported. The quit event has the same name; type separates the two.
AnalyticsEvent AnalyticsHelper::CreateAppExitEvent() {
    return Basic().AppendType("multitask").AppendSessionMinutes(0).ToEvent(AppExitEventName, Category::Heartbeat);
}

AnalyticsEvent AnalyticsHelper::CreateAppQuitEvent(float sessionTime) {
    return Basic()
        .AppendType("forcequit")
        .AppendSessionMinutes(sessionTime)
        .ToEvent(AppExitEventName, Category::Heartbeat);
}

// Not a pure read: TakeDownloadLog fetches the log through a call that also resets it, so build
// this once for each start. start_big is passed as a bool, while is_revive is written "yes" or
// "no".
AnalyticsEvent AnalyticsHelper::CreateGameStartEvent(const GameStartParameters& parameters) {
    return Basic()
        .AppendGameID()
        .AppendIsRevive(parameters.IsRevive)
        .AppendCustom("start_big", parameters.IsStartBig)
        .AppendBoosts(parameters.BonusMass)
        .AppendCustom("skin_id", parameters.SkinID)
        .AppendGameType()
        .AppendScoreAndKills()
        .AppendUserGamesToday()
        .AppendCustom("cdn", GameFacts::TakeDownloadLog())
        .AppendCustom("current_room", parameters.CurrentRoom)
        .AppendCustom("mode", parameters.Mode)
        .AppendCustom("menu_state", GetMenuState(ui::EndUIHelper::GetCurrentMenuState()))
        .AppendAISpawnChance()
        .ToEvent("Game_Start", Category::Game);
}

// Draws on two sources. Pellets, bosses, frame rate, mode and death come from the parameters,
// which must be filled by then; game type, score, kills, controls and spawn chances are read from
// the game now. Build it while the match that ended is still the current one, or the two halves
// describe different games.
AnalyticsEvent AnalyticsHelper::CreateGameEndEvent(const GameEndParameters& parameters) {
    return Basic()
        .AppendGameID()
        .AppendIsRevive(parameters.isRevive)
        .AppendTimeSeconds(parameters.lifeDuration)
        .AppendType("default")
        .AppendCustom("controls", GameFacts::Controls())
        .AppendBoosts(parameters.bonusMass)
        .AppendGameType()
        .AppendCustom("normal_pellet", parameters.normalPelletCount)
        .AppendCustom("super_pellet", parameters.superPelletCount)
        .AppendCustom("event_pellet", parameters.eventPelletCount)
        .AppendCustom("event_roaming_pellet", parameters.eventRoamingPelletCount)
        .AppendScoreAndKills()
        .AppendDayOfPlaying()
        .AppendCustom("rooms_reached", parameters.roomsReached)
        .AppendFloat("average_fps", parameters.averageFPS)
        .AppendUserGamesToday()
        .AppendFloat("boss_count", parameters.bossCount)
        .AppendFloat("boss_snakes_killed", parameters.bossSnakesKilled)
        .AppendCustom("mode", parameters.mode)
        .AppendDeath(parameters)
        .AppendAISpawnChance()
        .ToEvent("Game_End", Category::Game);
}

// The count goes into the name and not into a key: 10 gives "Games_Completed_10". The temporary
// string lives until ToEvent has returned, so the view passed to it stays valid.
AnalyticsEvent AnalyticsHelper::CreateSpecificNumberOfGamesCompleted(int count) {
    return Basic().ToEvent("Games_Completed_" + std::to_string(count), Category::Game);
}

// Each distinct score makes an event name of its own, 5000 giving "Score_Achieved_5000", so this
// suits milestones and not arbitrary scores.
AnalyticsEvent AnalyticsHelper::CreateSpecificScoreAchieved(int score) {
    return Basic().ToEvent("Score_Achieved_" + std::to_string(score), Category::Score);
}

AnalyticsEvent AnalyticsHelper::CreatePlayerNameChangeEvent(Text playerName) {
    return Basic().AppendType(playerName).ToEvent("Username_Change", Category::Game);
}

AnalyticsEvent AnalyticsHelper::CreateSkinUnlockedEvent(int skinID, int totalSkins, Text conditionName) {
    return Basic()
        .AppendUserDays()
        .AppendType(conditionName)
        .AppendCustom("skin_id", skinID)
        .AppendCustom("total_skins", totalSkins)
        .ToEvent("Unlock_Skin", Category::Game);
}

// The mode is passed in but the game type is read from the running game, so the challenge's match
// must be the current one.
AnalyticsEvent AnalyticsHelper::CreateDailyChallengeAttemptEvent(int attemptCount, int skinID, Text mode) {
    return Basic()
        .AppendCustom("skin_id", skinID)
        .AppendCustom("attempts", attemptCount)
        .AppendGameType()
        .AppendCustom("mode", mode)
        .ToEvent("Daily_Challenge_Attempt", Category::Game);
}

// Adds boss_count to the keys of the attempt event. It is read from the spawn manager now, and is
// 0 when there is none.
AnalyticsEvent AnalyticsHelper::CreateDailyChallengeCompleteEvent(int attemptCount, int skinID, Text mode) {
    return Basic()
        .AppendCustom("skin_id", skinID)
        .AppendCustom("attempts", attemptCount)
        .AppendCustom("boss_count", GameFacts::BossSpawnCount())
        .AppendGameType()
        .AppendCustom("mode", mode)
        .ToEvent("Daily_Challenge_Complete", Category::Game);
}

AnalyticsEvent AnalyticsHelper::CreateAllSkinsUnlockedEvent() {
    return Basic().ToEvent("All_Skins_Unlocked", Category::Game);
}

AnalyticsEvent AnalyticsHelper::CreateAllBaseSkinsUnlockedEvent() {
    return Basic().ToEvent("All_Base_Skins_Unlocked", Category::Game);
}

AnalyticsEvent AnalyticsHelper::CreateSkinChangedEvent(int skinID) {
    return Basic().AppendCustom("skin_id", skinID).ToEvent("Skin_Changed", Category::Game);
}

AnalyticsEvent AnalyticsHelper::CreateShareAttemptEvent(int score, int highScore) {
    return Share("attempt", "attempt", score, highScore);
}

// The method goes under type for a cancelled share too, where the attempt event has the word
// "attempt".
AnalyticsEvent AnalyticsHelper::CreateShareEvent(int score, int highScore, Text method, bool completed) {
    return Share(completed ? "success" : "cancelled", method, score, highScore);
}

AnalyticsEvent AnalyticsHelper::CreateTutorialStartEvent() {
    return Basic().ToEvent("Tutorial_Start", Category::Tutorial);
}

AnalyticsEvent AnalyticsHelper::CreateTutorialEndEvent(double duration) {
    return Basic().AppendTimeSeconds(duration).ToEvent("Tutorial_End", Category::Tutorial);
}

AnalyticsEvent AnalyticsHelper::CreateTutorialStepEvent(Text stepName) {
    return Basic().AppendType(stepName).ToEvent("Tutorial_Step", Category::Tutorial);
}

AnalyticsEvent AnalyticsHelper::CreateCampaignOpenEvent() {
    return Data().ToEvent("Campaign_Open", Category::Marketing);
}

AnalyticsEvent AnalyticsHelper::CreateCampaignConvertEvent() {
    return Data().ToEvent("Campaign_Convert", Category::Marketing);
}

// The time reported is that of the last stay in the background, and 0 when there is no
// BackgroundManager.
AnalyticsEvent AnalyticsHelper::CreateRateUsEvent(int attempts) {
    return Basic()
        .AppendTimeSeconds(GameFacts::LastBackgroundSeconds())
        .AppendCustom("is_rewarded", "No")
        .AppendCustom("attempts", attempts)
        .ToEvent("Rate_Us", Category::Marketing);
}

AnalyticsEvent AnalyticsHelper::CreateRateAttemptEvent(bool choice) {
    return Basic().AppendType(choice).ToEvent("Rate_Attempt", Category::Marketing);
}

AnalyticsEvent AnalyticsHelper::CreateRateSuccessEvent() {
    return Basic().ToEvent("Rate_Success", Category::Marketing);
}

AnalyticsEvent AnalyticsHelper::CreateRateFailEvent() {
    return Basic().ToEvent("Rate_Fail", Category::Marketing);
}

AnalyticsEvent AnalyticsHelper::CreateRedeemCreditsEvent(Text redeemType, Text value) {
    return Basic()
        .AppendType(redeemType)
        .AppendCustom("sub_type", value)
        .ToEvent("Redeem_Credits", Category::Marketing);
}

// The value is carried by the name alone: 12 gives "cv_12", with no attributes.
AnalyticsEvent AnalyticsHelper::CreateConversionValueEvent(int value) {
    return Data().ToEvent("cv_" + std::to_string(value), Category::Marketing);
}

// type is the enumerator's own name, so renaming an enumerator changes the reported data. The same
// holds for CreateSettingsOpenedEvent.
AnalyticsEvent AnalyticsHelper::CreateSettingChangedEvent(SettingsChangedType settingsType, Text value) {
    return Basic()
        .AppendType(engine::EnumName(settingsType))
        .AppendCustom("sub_type", value)
        .ToEvent("Settings_Changed", Category::Settings);
}

AnalyticsEvent AnalyticsHelper::CreateSettingsOpenedEvent(SettingsOpenedType settingsType) {
    return Basic().AppendType(engine::EnumName(settingsType)).ToEvent("Settings_Opened", Category::Settings);
}

AnalyticsEvent AnalyticsHelper::CreateNotificationSetEvent(bool enabled) {
    return Basic().AppendCustom("setting", enabled ? "on" : "off").ToEvent("UI_Notification_Set", Category::UI);
}

AnalyticsEvent AnalyticsHelper::CreatePopupEvent(Text source, Text choice) {
    return Popup(source, choice).ToEvent(PopupEventName, Category::UI);
}

// Keeps Popup's defaults, so live_event is "none" and position is 0 even while a live event is
// running.
AnalyticsEvent AnalyticsHelper::CreateRevivePopupEvent(Text source, Text choice, Text mode) {
    return Popup(source, choice).AppendCustom("mode", mode).AppendUdid().ToEvent(PopupEventName, Category::UI);
}

// The type replaces the source that Popup stored under the same key, so the finished event holds
// the type alone.
AnalyticsEvent AnalyticsHelper::CreateChallengerPopupEvent(Text source, Text choice, Text type) {
    return Popup(source, choice).AppendType(type).AppendUdid().ToEvent(PopupEventName, Category::UI);
}

// ActiveEventLoggingID returns a string by value, and Popup takes a view of it. The temporary
// lives to the end of the full expression, past ToEvent; if it were first assigned to a Text
// variable, the view would dangle.
AnalyticsEvent AnalyticsHelper::CreateEventPopupEvent(Text source, Text choice) {
    return Popup(source, choice, GameFacts::ActiveEventLoggingID()).AppendUdid().ToEvent(PopupEventName, Category::UI);
}

// For an event that the caller names, running or not. The last two arguments change order on the
// way: eventKey becomes live_event and rank becomes position. Both are Text, so a swap would
// compile unnoticed.
AnalyticsEvent AnalyticsHelper::CreateEventPopupEvent(Text source, Text choice, Text rank, Text eventKey) {
    return Popup(source, choice, eventKey, rank).ToEvent(PopupEventName, Category::UI);
}

// An empty position is sent as the text "-1", which keeps it apart from the number 0 that popups
// without a position report.
AnalyticsEvent AnalyticsHelper::CreateEventUnlockPopupEvent(Text source, Text choice, Text position, bool unlocked) {
    return Popup(source, choice, GameFacts::ActiveEventLoggingID(), position.empty() ? "-1" : position)
        .AppendCustom("skin_unlock", unlocked)
        .ToEvent(PopupEventName, Category::UI);
}

AnalyticsEvent AnalyticsHelper::CreateShowScreenEvent(Text screen) {
    return Basic().AppendCustom("screen", screen).ToEvent("Show_Screen", Category::UI);
}

AnalyticsEvent AnalyticsHelper::CreateTapButtonEvent(Text button) {
    return Basic().AppendCustom("button_tapped", button).ToEvent("Tap_Button", Category::UI);
}

// value is already a double, so it has no need of AppendFloat, which tidies the digits a float
// gains when widened.
AnalyticsEvent AnalyticsHelper::CreateMenuInteractionEvent(Text type, Text interaction, Text reward, double value) {
    return Basic()
        .AppendType(type)
        .AppendCustom("player_interaction", interaction)
        .AppendCustom("reward", reward)
        .AppendCustom("value", value)
        .ToEvent("Interact_With_Menu", Category::UI);
}

AnalyticsEvent AnalyticsHelper::CreateLocalNotificationReceivedEvent(Text type) {
    return Basic().AppendType(type).ToEvent("Local_Notification_Received", Category::LocalNotification);
}

AnalyticsEvent AnalyticsHelper::CreateLocalNotificationOpenedEvent(Text type) {
    return Basic().AppendType(type).ToEvent("Local_Notification_Opened", Category::LocalNotification);
}

AnalyticsEvent AnalyticsHelper::CreateRemoteNotificationReceivedEvent(Text title, Text body) {
    return Basic()
        .AppendCustom("title_text", title)
        .AppendCustom("body_text", body)
        .ToEvent("Remote_Notification_Received", Category::RemoteNotification);
}

// The game type is the caller's and is not read from the match controller. is_force_play is the
// text "true" or "false", unlike is_revive with its "yes" or "no".
AnalyticsEvent AnalyticsHelper::CreateLiveEventGameStart(bool isRevive, bool isForcePlay, game::GameType gameType) {
    return LiveEventGame()
        .AppendCustom("skin_id", GameFacts::EquippedSkinID())
        .AppendIsRevive(isRevive)
        .AppendFlight()
        .AppendCustom("is_force_play", isForcePlay ? "true" : "false")
        .AppendEventType(gameType)
        .ToEvent("Live_Event_Game_Start", Category::LiveEvent);
}

// Duration, frame rate, revive flag and death come from the parameters, but the boss counts and
// the leaderboard position are read live. Changing the boss counts in the parameters therefore
// changes Game_End and not this event.
AnalyticsEvent AnalyticsHelper::CreateLiveEventGameComplete(const GameEndParameters& parameters,
                                                            game::GameType gameType) {
    return LiveEventGame()
        .AppendIsRevive(parameters.isRevive)
        .AppendFlight()
        .AppendTimeSeconds(parameters.lifeDuration)
        .AppendCustom("boss_count", GameFacts::BossSpawnCount())
        .AppendCustom("boss_snakes_killed", GameFacts::KilledBossCount())
        .AppendCustom("position", GameFacts::GetLiveEventPlayerPosition())
        .AppendFloat("average_fps", parameters.averageFPS)
        .AppendDeath(parameters)
        .AppendDayOfPlaying()
        .AppendEventType(gameType)
        .ToEvent("Live_Event_Game_Complete", Category::LiveEvent);
}

// Describes the step and not a game: score and kills are left out, and the step's details are
// added.
AnalyticsEvent AnalyticsHelper::CreateLiveEventStep(Text state, game::GameType gameType) {
    return Data()
        .AppendThemedEventCurrentStep()
        .AppendThemedLiveEventCurrentStepDetails()
        .AppendEventTotalSteps()
        .AppendEventTotals()
        .AppendCustom("state", state)
        .AppendFlight()
        .AppendEventType(gameType)
        .ToEvent("Live_Event_Step", Category::LiveEvent);
}

AnalyticsEvent AnalyticsHelper::CreateHalvaneLogEvent(Text eventName) {
    return Basic().ToEvent(eventName, Category::Halvane);
}

// The elapsed time is stored as the double it is, without the whole-second form of
// AppendTimeSeconds.
AnalyticsEvent AnalyticsHelper::CreateHalvaneProgressCheckpointEvent(Text checkpoint, double time_elapsed) {
    return Basic()
        .AppendCustom("checkpoint_name", checkpoint)
        .AppendCustom("seconds_since_session_start", time_elapsed)
        .ToEvent("Halvane_ProgressCheckpointComplete", Category::Halvane);
}

// Writes the SDK event to JSON and parses that back into a map to get its fields as attributes.
// The event's own name goes in under "name", while eventName becomes the name of the
// AnalyticsEvent. No basic attributes are added.
AnalyticsEvent AnalyticsHelper::CreateAppsflyerEvent(Text eventName, const sdk::InGameEvent& event) {
    core::JsonMap fields = core::Json::Parse(event.ToJson()).AsMap();
    fields.Add("name", event.name);
    return {std::string(eventName), Category::HalvaneAppsflyer, std::move(fields)};
}

// The map is taken by value and moved into the event, so a caller that moves its map in avoids a
// copy. Nothing is added to it.
AnalyticsEvent AnalyticsHelper::CreateCustomEvent(Text eventName, core::JsonMap parameters) {
    return {std::string(eventName), Category::Custom, std::move(parameters)};
}

}  // namespace analytics
