/*
 * Supplies the values that callers hand to LogManager: enums where an operation takes a closed
 * set, string constants where it takes a std::string_view. The constants are character arrays
 * fixed at compile time, so a string_view over one stays valid for the whole run. LogManager
 * passes them on to the event builders, but it also compares some, such as PopupSource::Revive, to
 * choose an event's form and destinations. The compiler does not check which struct a text came
 * from, so the caller has to match it to the parameter.
 */
#pragma once

#include "engine/describe/describe.h"

// The fixed words that screens and popups pass to the LogManager. Reports are built on them: never change a text.
namespace analytics {

// The DESCRIBE_ENUM list repeats the values by hand, so a value added to the enum has to be added
// there too. LogManager prints the name through EnumName.
enum class AppLaunchType { Fresh, Multitask };
DESCRIBE_ENUM(AppLaunchType, Fresh, Multitask)

enum class AppLaunchMethod { Direct, LocalNotification, PushNotification, URL, HalvaneProfileSwitch };

enum class AppExitType { Multitask, ForceQuit };

enum class SettingsChangedType { Bgm, Sfx, Notification, ControlMode, ControlHandedness, Language, CommunityToggle };
DESCRIBE_ENUM(SettingsChangedType, Bgm, Sfx, Notification, ControlMode, ControlHandedness, Language, CommunityToggle)

enum class SettingsOpenedType { Settings, ControlMode, Language };
DESCRIBE_ENUM(SettingsOpenedType, Settings, ControlMode, Language)

struct AnalyticsCategory {
    static constexpr char Heartbeat[] = "Heartbeat";
    static constexpr char Game[] = "Game";
    static constexpr char Marketing[] = "Marketing";
    static constexpr char Tutorial[] = "Tutorial";
    static constexpr char UI[] = "UI";
    // The text has an underscore that the constant's name lacks, so a search in reported data must
    // use the text and not the identifier.
    static constexpr char LocalNotification[] = "Local_Notification";
    static constexpr char RemoteNotification[] = "Remote_Notification";
    static constexpr char LiveEvent[] = "Live_Event";
    static constexpr char Settings[] = "Settings";
    static constexpr char Custom[] = "Custom";
    static constexpr char Score[] = "Score";
    static constexpr char Halvane[] = "Halvane";
    static constexpr char HalvaneAppsflyer[] = "HalvaneAppsflyer";
};

/// Which popup it was.
struct PopupSource {
    static constexpr char AppUpdate[] = "app_update";
    static constexpr char EnableNotification[] = "notification_enable";
    static constexpr char NotificationMoreMass[] = "notification_more_mass";
    static constexpr char EnableNotificationSettings[] = "notification_device_setting";
    static constexpr char RateMe[] = "rate_me";
    static constexpr char RateMeThankYou[] = "rate_me_thank_you";
    static constexpr char RedeemCreditsOptOut[] = "redeem_credits_opt_out";
    static constexpr char RedeemCreditsSkin[] = "redeem_credits_skin";
    static constexpr char RedeemCreditsScore[] = "redeem_credits_score";
    static constexpr char RedeemCreditsResetPin[] = "redeem_credits_reset_pin";
    static constexpr char AllEventSkinsUnlocked[] = "all_event_skins_unlocked";
    static constexpr char PreEventPopup[] = "pre_event";
    static constexpr char Revive[] = "revive";
    static constexpr char ForcePlayPopup[] = "force_play";
    static constexpr char LimitedRVPopup[] = "limited_rv";
    static constexpr char EventLeaderboardCompletionRewardPopup[] = "event_leaderboard_reward";
    static constexpr char EventLeaderboardCompletionLastChancePopup[] = "event_leaderboard_lastchance";
    // LogPopupInteraction compares against this text and then builds the event with the caller's
    // `type`. Its side of the comparison is a std::string_view, so contents are matched and not
    // addresses.
    static constexpr char ChallengerPopup[] = "challenger_popup";
    static constexpr char EventLeaderboardPopup[] = "event_leaderboard_popup";
    static constexpr char EventLeaderboardProgressPopup[] = "event_leaderboard_progress_popup";
    static constexpr char LiveEventInfoPopup[] = "live_event_info_popup";
    static constexpr char EventDailyReminder[] = "event_daily_reminder";
    static constexpr char LiveEventTutorialPopup[] = "live_event_tutorial_popup";
    static constexpr char LastChancePopup[] = "last_chance";
    static constexpr char EventLeaderboardDropWarningPopup[] = "event_leaderboard_drop_warning_popup";
};

// Goes in the `choice` argument next to a PopupSource. Show records that the popup appeared, the
// other two an answer to it.
struct PopupChoice {
    static constexpr char Show[] = "show";
    static constexpr char Confirm[] = "confirm";
    static constexpr char Cancel[] = "cancel";
};

// Goes in LogPopupInteraction's `mode`. That argument is empty unless given, so Default has to be
// passed explicitly to differ from no mode.
struct RevivePopupMode {
    static constexpr char Default[] = "Default";
};

/// Which menu the player saw or touched.
struct UISource {
    static constexpr char MainMenu[] = "main_menu";
    static constexpr char SettingsMenu[] = "settings_menu";
    static constexpr char SkinMenu[] = "skin_menu";
    static constexpr char StatsMenu[] = "results_screen";
    static constexpr char ReviveMenu[] = "revive_menu";
    static constexpr char InGameUI[] = "in_game";
    static constexpr char TutorialPage[] = "tutorial";
    static constexpr char ControlModesMenu[] = "control_modes_menu";
    static constexpr char LangaugeMenu[] = "language_menu";
    static constexpr char Leaderboard[] = "leaderboard_menu";
    // The same text as PopupSource::LiveEventInfoPopup. The two stay apart because they go through
    // different operations, which build different events: LogUIInteractionEvent here, the popup
    // methods there.
    static constexpr char LiveEventInfoPopup[] = "live_event_info_popup";
    static constexpr char LiveEventStartPopup[] = "live_event_start_popup";
    static constexpr char LiveEventTutorialPopup[] = "live_event_tutorial_popup";
    static constexpr char LiveEventAllSkinsUnlockedPopup[] = "live_event_all_skins_unlocked_popup";
    static constexpr char SkinUnlockPopup[] = "skin_unlock_popup";
    static constexpr char GameReset[] = "game_reset_confirmation_popup";
    static constexpr char LastChanceAllSkinsUnlockedPopup[] = "last_chance_all_skins_unlocked_popup";
    static constexpr char PreEventPopup[] = "pre_event_popup";
    static constexpr char ExtraFeaturePopup[] = "extra_feature";
    static constexpr char HalvaneMenu[] = "halvane_menu";
};

// Goes in the `interaction` argument of LogUIInteractionEvent. LogUIShowEvent fills in Show
// itself, so its callers pass only the source.
struct UIInteraction {
    static constexpr char Show[] = "show";
    static constexpr char Hide[] = "Hide";
    static constexpr char CloseButton[] = "close_button";
    static constexpr char DeviceBackButton[] = "device_back_button";
    static constexpr char OkayButton[] = "okay_button";
    static constexpr char Interact[] = "interact";
    static constexpr char PlayButton[] = "play_button";
    static constexpr char RemindMe[] = "remind_me";
};

// For LogShowScreen. These are spaced titles, unlike the underscored UISource texts, so
// UISource::MainMenu ("main_menu") cannot stand in for MainMenu ("Main Menu").
struct ScreenName {
    static constexpr char MainMenu[] = "Main Menu";
    static constexpr char InGame[] = "In Game";
    static constexpr char SkinMenu[] = "Skin Menu";
    static constexpr char SettingsMenu[] = "Settings Menu";
    static constexpr char Tutorial[] = "Tutorial";
    static constexpr char GlobalLeaderboard[] = "Global Leaderboard";
    static constexpr char ControlModeMenu[] = "Control Mode Menu";
};

/// The names for LogHalvaneEvent, which mirror the games SDK's telemetry.
struct HalvaneEventName {
    // The "Halvane_" prefix is part of the text, and LogHalvaneEvent passes the name on as given.
    static constexpr char NewGameStart[] = "Halvane_NewGameStart";
    static constexpr char GameComplete[] = "Halvane_GameComplete";
    static constexpr char FirstTimeUserExperienceStart[] = "Halvane_FirstTimeUserExperienceStart";
    static constexpr char FirstTimeUserExperienceStepComplete[] = "Halvane_FirstTimeUserExperienceStepComplete";
    static constexpr char FirstTimeUserExperienceComplete[] = "Halvane_FirstTimeUserExperienceComplete";
};

}  // namespace analytics
