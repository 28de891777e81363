/*
 * Holds the game's scalar settings as plain structs with default values, joined by inheritance
 * into one GameConfig. A default-constructed GameConfig is therefore complete before a table is
 * read, and a row needs to name just what it changes. The DESCRIBE lists give the fields' names,
 * which are also their names in the configuration, so renaming a field breaks the rows that use
 * the old name. The structs have no methods that check or clamp values: limits that belong
 * together, such as a minimum and its maximum, have to be kept in order by whoever sets them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/describe/describe.h"

namespace app {

// None is -1, so the two real algorithms count from 0: OrderBiasedRollAlgorithm is 0 and
// FairWeightedRollAlgorithm is 1. A new one goes at the end, or the numbers of the others shift.
enum class AIProfileRollAlgorithmType { None = -1, OrderBiasedRollAlgorithm, FairWeightedRollAlgorithm };
// Repeats the enumerators by name, so a new one has to be added here as well as in the enum.
DESCRIBE_ENUM(AIProfileRollAlgorithmType, None, OrderBiasedRollAlgorithm, FairWeightedRollAlgorithm)

struct RateMeTuning {
    int MinMassForRateMe = 25;
    int MinMassForHighScoreRateMe = 600;
    int RateMeInitial = 5;
    int RateMeInterval = 20;
    // In seconds: 1200 is twenty minutes.
    int RateMeSecondsInitial = 1200;
    int RateMeUpdateInitial = 5;
    int RateMeMaxAttemptCount = 3;
    // Kept as text although the default is made of digits, so an override may hold letters too.
    std::string RateMeStoreLinkAppName = "1000000001";

    // A new field belongs in this list too. The list is written by hand, and the compiler doesn't
    // notice one that is left out.
    DESCRIBE(RateMeTuning, (), MinMassForRateMe, MinMassForHighScoreRateMe, RateMeInitial, RateMeInterval,
             RateMeSecondsInitial, RateMeUpdateInitial, RateMeMaxAttemptCount, RateMeStoreLinkAppName)
};

/// The addresses are percent-encoded, and their readers decode them.
struct LinkTuning {
    /// A web address, or the name of a page that the game ships.
    std::string PrivacyPolicyURL = "privacy.html";
    // By default the name of a page, like the privacy policy above. It holds no percent sign, so
    // decoding leaves it as it is.
    std::string TermsAndConditionsURL = "terms.html";
    // In this encoding %3A is a colon, %2F a slash, %3F a question mark, %26 an ampersand and %3D
    // an equals sign. The text ends with %3D, so its last parameter has no value here. An override
    // must be encoded in the same way, or a literal percent sign in it would be misread.
    std::string MoreGamesLink = "https%3A%2F%2Fgames.orvane.example%2Fmore%3FappName%3Dwrigglehall%26device%3D";
    std::string SearchURL = "community.html";
    std::string YoutubeUploadPageURL = "https%3A%2F%2Fvideo.example%2Fupload";
    /// A host for the cloud save's upload. Left empty, it goes to the back end like everything else.
    std::string CloudSaveEndpoint;

    DESCRIBE(LinkTuning, (), PrivacyPolicyURL, TermsAndConditionsURL, MoreGamesLink, SearchURL, YoutubeUploadPageURL,
             CloudSaveEndpoint)
};

struct SnakeTuning {
    // Belongs with SnakeMinBodyCount, as SnakeMaxBodySize does with SnakeMinBodySize. The defaults
    // span 5 to 1000 parts and sizes 1 to 3; a row that moves one end has to keep it on the right
    // side of the other.
    int SnakeMaxBodyCount = 1000;
    float SnakeMaxBodySize = 3;
    // A whole number, as are SnakeBodyCountFactor and CameraZoomFactor. Code that divides one of
    // these by another integer drops the fraction unless it converts first: 1500 / 3000 is 0, not
    // 0.5.
    int SnakeBodySizeFactor = 3000;
    int SnakeMinBodyCount = 5;
    float SnakeMinBodySize = 1;
    int SnakeBodyCountFactor = 10;
    /// Configurations spell it this way.
    float SnakeBoodyScale = 1;
    float SnakeTurnSpeed = 540;
    int SnakeAbsorbRadius = 10;
    int BodyPartsCountForHitCheck = 3;
    float BodyPartDisappearanceDelay = 0.02f;
    bool ShowSnakeTailWhenSpawningBodyParts = true;
    bool UseReservedBodyPartsOfBoss = false;
    int MinimumBoostLength = 0;
    float MaxSpeedScaler = 5;
    float ScalePointMultiplier = 0.4f;
    float CameraMaxZoom = 2;
    int CameraZoomFactor = 2000;
    float CameraStartSizeMultiplier = 1.1f;
    // The two tiling sizes differ slightly, 10.24 against 10.36, so they can't be merged into one
    // value for both axes without changing the result.
    float BackgroundTilingSizeX = 10.24f;
    float BackgroundTilingSizeY = 10.36f;

    DESCRIBE(SnakeTuning, (), SnakeMaxBodyCount, SnakeMaxBodySize, SnakeBodySizeFactor, SnakeMinBodyCount,
             SnakeMinBodySize, SnakeBodyCountFactor, SnakeBoodyScale, SnakeTurnSpeed, SnakeAbsorbRadius,
             BodyPartsCountForHitCheck, BodyPartDisappearanceDelay, ShowSnakeTailWhenSpawningBodyParts,
             UseReservedBodyPartsOfBoss, MinimumBoostLength, MaxSpeedScaler, ScalePointMultiplier, CameraMaxZoom,
             CameraZoomFactor, CameraStartSizeMultiplier, BackgroundTilingSizeX, BackgroundTilingSizeY)
};

struct PelletTuning {
    // Normal and ejected pellets have limits of their own, 200 to 1000 and 20 to 200. Raising one
    // pair leaves the other as it was.
    int NormalPelletMinCount = 200;
    int NormalPelletMaxCount = 1000;
    int EjectedPelletMinCount = 20;
    int EjectedPelletMaxCount = 200;
    int MaxEatableSpawnRate = 25;
    int EatableSpawnRate = 6;
    // Equal to MaxEatableSize by default, so the range holds the single size 0.5. To get a spread
    // of sizes, a table has to change at least one of the two, with the minimum at or below the
    // maximum.
    float MinEatableSize = 0.5f;
    float MaxEatableSize = 0.5f;
    float BigPelletsSpawnFrequencyMultiplier = 0.025f;
    float SuperPelletSfxDelay = 0.2f;
    float ProjectileSpeed = 200;

    DESCRIBE(PelletTuning, (), NormalPelletMinCount, NormalPelletMaxCount, EjectedPelletMinCount, EjectedPelletMaxCount,
             MaxEatableSpawnRate, EatableSpawnRate, MinEatableSize, MaxEatableSize, BigPelletsSpawnFrequencyMultiplier,
             SuperPelletSfxDelay, ProjectileSpeed)
};

struct RoamingPelletTuning {
    float EventRoamingPelletSpawnInterval = 5;
    int EventRoamingPelletMinCount = 3;
    int EventRoamingPelletValue = 10;
    // The default initial count of 10 lies between the minimum of 3 and this maximum of 20. A
    // table that lowers the maximum below 10 should lower EventRoamingPelletInitialCount with it.
    int EventRoamingPelletMaxCount = 20;
    float EventRoamingPelletSpeed = 80;
    // Together with the next field a range from 0 to 2. The lower end of 0 allows a cool-down of
    // no length at all.
    float EventRoamingPelletEscapeDecisionCoolDownMin = 0;
    float EventRoamingPelletEscapeDecisionCoolDownMax = 2;
    int EventRoamingPelletRange = 100;
    int EventRoamingPelletInitialCount = 10;
    float EventRoamingPelletEscapeCheckAngleInterval = 15;
    int EventRoamingPelletForAIMaxCount = 10;

    DESCRIBE(RoamingPelletTuning, (), EventRoamingPelletSpawnInterval, EventRoamingPelletMinCount,
             EventRoamingPelletValue, EventRoamingPelletMaxCount, EventRoamingPelletSpeed,
             EventRoamingPelletEscapeDecisionCoolDownMin, EventRoamingPelletEscapeDecisionCoolDownMax,
             EventRoamingPelletRange, EventRoamingPelletInitialCount, EventRoamingPelletEscapeCheckAngleInterval,
             EventRoamingPelletForAIMaxCount)
};

struct ControlTuning {
    int SpeedDuration = 60;
    int InvincibilityDuration = 60;
    float SpeedRvWithBurstSpeed = 120;
    // Lower end of a range whose defaults are 200 and 800, so its middle is 500. Moving one end
    // alone also moves the average.
    int MoreMassPowerupMin = 200;
    int MoreMassPowerupMax = 800;
    /// A negative count stands for 5.
    std::int16_t BoostGameResetCount = -1;
    float ShowDoubleTapToBoostDelayInSeconds = 0;
    float TapDistanceForDoubleTapToBoost = 400;
    // Seconds, so 0.35 is 350 milliseconds. The time-outs of NetworkTuning are in milliseconds,
    // and a value copied from one group to the other would be off by a factor of 1000.
    float DoubleTapTimeSpanInSeconds = 0.35f;
    float TouchFollowBoostHideTextSeconds = 3;
    float TouchFollowDoubleTapTextSeconds = 60;

    DESCRIBE(ControlTuning, (), SpeedDuration, InvincibilityDuration, SpeedRvWithBurstSpeed, MoreMassPowerupMin,
             MoreMassPowerupMax, BoostGameResetCount, ShowDoubleTapToBoostDelayInSeconds,
             TapDistanceForDoubleTapToBoost, DoubleTapTimeSpanInSeconds, TouchFollowBoostHideTextSeconds,
             TouchFollowDoubleTapTextSeconds)
};

struct EnemyTuning {
    int EnemiesWithPlayerNameSpawnLimit = 3;
    // A float, so a table can set a fraction such as 2.5. EnemyInvincibilityChance below has the
    // same default but is an int and can't hold one.
    float EnemiesWithPlayerNameSpawnChance = 5;
    int EnemyInvincibilityChance = 5;
    // A plain int, unlike AIProfileRollAlgorithmType below, so the type itself doesn't limit it to
    // known algorithms.
    int SpawnAlgorithmType = 3;
    float SpawnAlgorithmSubgridRefreshTime = 0.8f;
    int SpawnAlgorithmSubgridSize = 50;
    int RevengeSpawnSearchRange = 50;
    // The field has the name of its type. The leading "app::" names the enum from outside the
    // struct; without it the same name would mean two things within the struct, which C++ forbids.
    // In the initializer, the name before "::" is looked up as a type or namespace, so the enum is
    // found there and not the field. The default is the algorithm numbered 0, not None.
    app::AIProfileRollAlgorithmType AIProfileRollAlgorithmType = AIProfileRollAlgorithmType::OrderBiasedRollAlgorithm;
    bool AISnakeSkinPersistencyEnable = false;
    bool AISnakeNamePersistencyEnable = false;
    float BossSnakeEjectedMassScale = 1.6f;

    DESCRIBE(EnemyTuning, (), EnemiesWithPlayerNameSpawnLimit, EnemiesWithPlayerNameSpawnChance,
             EnemyInvincibilityChance, SpawnAlgorithmType, SpawnAlgorithmSubgridRefreshTime, SpawnAlgorithmSubgridSize,
             RevengeSpawnSearchRange, AIProfileRollAlgorithmType, AISnakeSkinPersistencyEnable,
             AISnakeNamePersistencyEnable, BossSnakeEjectedMassScale)
};

struct ProtectionTuning {
    // The fade's duration is in whole units, while its delay further down is a float and can take
    // a fraction.
    int SpawnInvincibilityFadeDuration = 3;
    int InvincibilityBlinkDuration = 3;
    // Half way between invisible at 0 and opaque at 1.
    float SpawnInvincibilityAlpha = 0.5f;
    float SpawnInvincibilityFadeDelay = 2;
    float KillZoneFlashAnimationDuration = 1;
    float KillZoneShrinkAnimationDuration = 1;

    DESCRIBE(ProtectionTuning, (), SpawnInvincibilityFadeDuration, InvincibilityBlinkDuration, SpawnInvincibilityAlpha,
             SpawnInvincibilityFadeDelay, KillZoneFlashAnimationDuration, KillZoneShrinkAnimationDuration)
};

struct ReviveTuning {
    int MinScoreForRevive = 50;
    int MaxReviveAttempts = 1;
    int MaxReviveAttemptsDailyChallenge = 10;
    int MinScoreForReviveDailyChallenge = 30;
    // EventLeaderboardScoreGraceSeconds rests on this value: one revive means two lives, and 630
    // seconds is twice 315. With two revives a game could last three such lives, 945 seconds, so
    // raising this limit calls for a longer grace time, in the back end as well.
    int LiveEventMaxReviveAttempts = 1;
    // Sixteen bits wide, so the largest limit that fits is 32767. The other limits on attempts in
    // this struct are ints.
    std::int16_t MaxReviveAttemptsPerDay = 3;
    bool ReviveWhoKilledYouPopup = true;
    bool ReviveWhoKilledYouPopupTextbox = true;
    bool GrayReviveCloseButton = true;
    bool PreventLastChanceForNewUsers = true;
    bool LastChanceUnlockAllSkinsPopup = true;
    int LastChanceStep0UnlockCondition = 29999;
    int LastChanceStep4ScoreToBeat = 19000;
    int LELastChanceScoreToBeat = 6500;

    DESCRIBE(ReviveTuning, (), MinScoreForRevive, MaxReviveAttempts, MaxReviveAttemptsDailyChallenge,
             MinScoreForReviveDailyChallenge, LiveEventMaxReviveAttempts, MaxReviveAttemptsPerDay,
             ReviveWhoKilledYouPopup, ReviveWhoKilledYouPopupTextbox, GrayReviveCloseButton,
             PreventLastChanceForNewUsers, LastChanceUnlockAllSkinsPopup, LastChanceStep0UnlockCondition,
             LastChanceStep4ScoreToBeat, LELastChanceScoreToBeat)
};

struct ChallengeTuning {
    int DaysBeforeShowingDailyChallenge = 1;
    // The default goal of 10000 is ten increments of 1000 below the maximum of 20000. Changing one
    // of the three values changes that number of steps, and an increment that doesn't divide the
    // gap evenly can't land on the maximum exactly.
    int DailySkinChallengeScoreGoal = 10000;
    int DailySkinChallengeMaxScoreGoal = 20000;
    int DailySkinChallengeScoreGoalIncrements = 1000;
    int DailyChallengeGameMode = 0;
    int DailyChallengeSkinDownloadCountInitial = 3;
    int DailyChallengeSkinDownloadCountUpdate = 3;
    // Written with "#" and six digits, as is BannerBackgroundColor, while SkinUnlockTitleColor has
    // eight digits and no "#". An override is best kept in the form of the default it replaces.
    std::string SkinChallengeStartTextHexColor = "#000000";
    std::string SkinChallengeCompletedTextHexColor = "#000000";
    int LimitedChanceInitialSkinID = 74;
    int LimitedChanceRequiredGameCount = 10;
    int LimitedChanceMinimumScoreRequirement = 1500;
    // 10800 seconds are three hours.
    int LimitedSkinQuestTimeSeconds = 10800;
    int LimitedSkinQuestShowAfterGame = 1;

    DESCRIBE(ChallengeTuning, (), DaysBeforeShowingDailyChallenge, DailySkinChallengeScoreGoal,
             DailySkinChallengeMaxScoreGoal, DailySkinChallengeScoreGoalIncrements, DailyChallengeGameMode,
             DailyChallengeSkinDownloadCountInitial, DailyChallengeSkinDownloadCountUpdate,
             SkinChallengeStartTextHexColor, SkinChallengeCompletedTextHexColor, LimitedChanceInitialSkinID,
             LimitedChanceRequiredGameCount, LimitedChanceMinimumScoreRequirement, LimitedSkinQuestTimeSeconds,
             LimitedSkinQuestShowAfterGame)
};

struct SkinTuning {
    int DefaultSkinID = 4;
    float SkinUnlockPopupScale = 0.6f;
    bool NewSkinUnlockPopupEnabled = true;
    bool ShowBossSkinInSkinMenu = false;
    bool SkinMenuEnableAllEventSkins = false;
    // Eight digits hold an alpha value besides the three colours. As they are all F, the default
    // is opaque white whether alpha comes first or last; for another colour the order matters.
    std::string SkinUnlockTitleColor = "FFFFFFFF";
    float EventSkinInGameUnlockPopupDuration = 10;

    DESCRIBE(SkinTuning, (), DefaultSkinID, SkinUnlockPopupScale, NewSkinUnlockPopupEnabled, ShowBossSkinInSkinMenu,
             SkinMenuEnableAllEventSkins, SkinUnlockTitleColor, EventSkinInGameUnlockPopupDuration)
};

struct LiveEventTuning {
    int PreEventPopupDaysRequired = 3;
    /// Seconds; a negative time keeps the text up.
    int EventTextHideTime = -1;
    bool MergedEventAndTutorialPopup = true;
    // The three intervals are separate fields, so slowing the normal cycling leaves the first wait
    // and the wait after a touch at 3.
    float MultipleEventsCyclingInterval = 2;
    float MultipleEventsInitialCyclingInterval = 3;
    float MultipleEventsCyclingIntervalWhenInteracted = 3;
    bool MultipleEventNotificationDotEnabled = true;
    bool SimultaneousEventProgressEnabled = false;
    // Text because a version with two dots is not a number.
    std::string LiveEventFlightVersion = "1.0.0";
    bool MainMenuLiveEventButtonFadeInAnimationEnabled = false;
    float MainMenuLiveEventButtonFadeInAnimationDuration = 0.5f;
    std::string BannerBackgroundColor = "#87B0B8";
    float BannerAnimationHiddenDuration = 0.2f;
    float BannerAnimationFadeInDuration = 1;
    float DownloadTakingLongTextDelaySeconds = 10;
    /// This and the next two are decimals or fractions.
    std::string ProgressionTeaseScoreMultiplier = "1/700";
    // The divisor may itself be a decimal. A factor of 1/4.5 turns 9 kills into 2, just as 1/700
    // turns a score of 1400 into 2.
    std::string ProgressionTeaseKillsMultiplier = "1/4.5";
    // The form without a slash: a factor of 1 leaves the count as it is.
    std::string ProgressionTeaseGamesMultiplier = "1";

    DESCRIBE(LiveEventTuning, (), PreEventPopupDaysRequired, EventTextHideTime, MergedEventAndTutorialPopup,
             MultipleEventsCyclingInterval, MultipleEventsInitialCyclingInterval,
             MultipleEventsCyclingIntervalWhenInteracted, MultipleEventNotificationDotEnabled,
             SimultaneousEventProgressEnabled, LiveEventFlightVersion, MainMenuLiveEventButtonFadeInAnimationEnabled,
             MainMenuLiveEventButtonFadeInAnimationDuration, BannerBackgroundColor, BannerAnimationHiddenDuration,
             BannerAnimationFadeInDuration, DownloadTakingLongTextDelaySeconds, ProgressionTeaseScoreMultiplier,
             ProgressionTeaseKillsMultiplier, ProgressionTeaseGamesMultiplier)
};

struct LeaderboardTuning {
    int TopListPlayerCount = 10;
    int MaxLeaderboardEntry = 50;
    int MaxEventLeaderboardEntry = 50;
    int EventLeaderboardBackdateRewardCount = 3;
    bool EventLeaderboardUseMaxMembersAsRankLimit = true;
    // 1800 seconds are half an hour. LeaderboardScoreRequestLimitInterval has the same default but
    // is a field of its own, so a change to one doesn't carry over.
    int GetScoresByUserIdSecondsInterval = 1800;
    bool ShareScoreNormalEventToLeaderboard = false;
    bool ShareProgressLeaderboardToNormalEvent = false;
    // Three factors in one text, apart by ",". The point is the decimal sign and the comma the
    // separator, so "1,1" would be two factors of 1 and not 1.1.
    std::string LeaderboardBonusScoreFromThemedEvent = "1.1,1.15,1.2";
    bool EventLeaderboardClaimFailPopupCheck = false;
    int LeaderboardScoreRequestLimitInterval = 1800;
    bool ClaimLeaderboardRewardServerEventCompare = false;
    bool EventLeaderboardRewardBenefitOfDoubt = false;
    std::string EventLeaderboardFlightNumber = "6835";
    std::string EventLeaderboardAppVersion = "1.0.0";
    /// How long after an event's end the back end still takes the points of a game begun in it; its ranks, and so its
    /// rewards, are final only then. As long as such a game can last: two of the longest lives that bench/ measured
    /// (Match/lifetimes), an event match allowing one revive. The back end's default is the same.
    int EventLeaderboardScoreGraceSeconds = 630;

    DESCRIBE(LeaderboardTuning, (), TopListPlayerCount, MaxLeaderboardEntry, MaxEventLeaderboardEntry,
             EventLeaderboardBackdateRewardCount, EventLeaderboardUseMaxMembersAsRankLimit,
             GetScoresByUserIdSecondsInterval, ShareScoreNormalEventToLeaderboard,
             ShareProgressLeaderboardToNormalEvent, LeaderboardBonusScoreFromThemedEvent,
             EventLeaderboardClaimFailPopupCheck, LeaderboardScoreRequestLimitInterval,
             ClaimLeaderboardRewardServerEventCompare, EventLeaderboardRewardBenefitOfDoubt,
             EventLeaderboardFlightNumber, EventLeaderboardAppVersion, EventLeaderboardScoreGraceSeconds)
};

struct GameModeTuning {
    int RoomTypeScoreGoalInitial = 2000;
    int RoomTypeSnakeSizeInitial = 0;
    int ClassicGameGameMode = 0;
    bool LogGameStartOnNewRooms = false;
    double TimeBeforeRestartingGameOnBackground = 1;

    DESCRIBE(GameModeTuning, (), RoomTypeScoreGoalInitial, RoomTypeSnakeSizeInitial, ClassicGameGameMode,
             LogGameStartOnNewRooms, TimeBeforeRestartingGameOnBackground)
};

struct NotificationTuning {
    /// Seconds.
    int TimeBeforeMoreMassLocalNotification = 86400;
    int NotificationPopupShowInitial = 7;
    int NotificationPopupShowInterval = 20;
    /// Days of the week, 0 to 6, apart by ",".
    std::string CanceledDaysForLocalMoreMassNotif;
    bool MoreMassLocalNotificationEnabled = true;
    // Text, unlike the other times of this group, so it must be turned into a number before it is
    // compared or added. 259200 seconds are three days of 86400.
    std::string NotifConsentCooldownSeconds = "259200";
    bool ShowExternalPermissionPopup = false;

    DESCRIBE(NotificationTuning, (), TimeBeforeMoreMassLocalNotification, NotificationPopupShowInitial,
             NotificationPopupShowInterval, CanceledDaysForLocalMoreMassNotif, MoreMassLocalNotificationEnabled,
             NotifConsentCooldownSeconds, ShowExternalPermissionPopup)
};

struct NetworkTuning {
    float NetworkConnectionTestInterval = 1;
    /// Milliseconds, as is the time-out.
    float ServerTestInterval = 2000;
    // Five seconds, which is two and a half times the default ServerTestInterval. An answer that
    // comes just before the time-out is thus older than two intervals.
    int ServerTestTimeout = 5000;
    int UdidAuthenticationGamesRequirementWrite = 5;
    int CloudSaveLoadSecondsInterval = 60;
    bool SyncOnMainMenuEnabled = false;
    int SyncOnMainMenuCooldown = 90;
    bool DeleteAllLocalSaveFilesOnSignOut = false;
    int RedeemCreditsRequestLimitInterval = 1800;
    // Versions can't be ordered by comparing them as text: "9.0" sorts after "16.0", because "9"
    // is greater than "1".
    std::string MinimumVersionGameCenterNewDashboard = "16.0";

    DESCRIBE(NetworkTuning, (), NetworkConnectionTestInterval, ServerTestInterval, ServerTestTimeout,
             UdidAuthenticationGamesRequirementWrite, CloudSaveLoadSecondsInterval, SyncOnMainMenuEnabled,
             SyncOnMainMenuCooldown, DeleteAllLocalSaveFilesOnSignOut, RedeemCreditsRequestLimitInterval,
             MinimumVersionGameCenterNewDashboard)
};

struct AnalyticsTuning {
    // Two-letter codes in lower case, apart by "," without blanks. Both "gb" and "uk" are listed,
    // so either way of writing that country matches. A search for a code has to use lower case
    // too, or fold the case first.
    std::string ListOfEUGeos = "be,bg,cz,dk,de,ee,ie,el,es,fr,hr,it,cy,lv,lt,lu,hu,mt,nl,at,pl,pt,ro,si,sk,fi,se,gb,uk";
    std::string LocalyticsCountriesDisabledAll;
    std::string LocalyticsCountriesEnabledAll;
    std::string LocalyticsCountriesEnabledEventLogging;
    std::string LocalyticsCountriesDisabledEventLogging;
    /// This and the next are whole numbers apart by ",".
    std::string NumberOfGamesCompletedToLog;
    std::string ScoresInOneGameToLog;
    bool AppsflyerLoggingEnabled = true;

    DESCRIBE(AnalyticsTuning, (), ListOfEUGeos, LocalyticsCountriesDisabledAll, LocalyticsCountriesEnabledAll,
             LocalyticsCountriesEnabledEventLogging, LocalyticsCountriesDisabledEventLogging,
             NumberOfGamesCompletedToLog, ScoresInOneGameToLog, AppsflyerLoggingEnabled)
};

struct MenuTuning {
    std::string UITheme = "default";
    int PlayButtonOnGameEndMinGames = 1;
    int PlayButtonStyle = 2;
    // Three quarters, on the usual scale from 0 for silence to 1 for full volume.
    float MusicVolume = 0.75f;
    int YoutubeVideoMinimumSecondsRequired = 5;
    int DaysToBreakConsecutiveLogin = 2;

    DESCRIBE(MenuTuning, (), UITheme, PlayButtonOnGameEndMinGames, PlayButtonStyle, MusicVolume,
             YoutubeVideoMinimumSecondsRequired, DaysToBreakConsecutiveLogin)
};

/// The scalar tunables of the game with their defaults. The table "GameConfig" overrides those that it names. The
/// groups are only for the reader: every field is read, and configured, by its own name.
struct GameConfig : RateMeTuning,
                    LinkTuning,
                    SnakeTuning,
                    PelletTuning,
                    RoamingPelletTuning,
                    ControlTuning,
                    EnemyTuning,
                    ProtectionTuning,
                    ReviveTuning,
                    ChallengeTuning,
                    SkinTuning,
                    LiveEventTuning,
                    LeaderboardTuning,
                    GameModeTuning,
                    NotificationTuning,
                    NetworkTuning,
                    AnalyticsTuning,
                    MenuTuning {
    // GameConfig has no fields of its own and lists its bases instead. A new group has to be added
    // both to the inheritance and to this list. Field names must stay unique across the groups: if
    // two bases declared the same name, using it on a GameConfig would be ambiguous and fail to
    // compile, and a row with that name would no longer point at one field.
    DESCRIBE(GameConfig,
             (RateMeTuning, LinkTuning, SnakeTuning, PelletTuning, RoamingPelletTuning, ControlTuning, EnemyTuning,
              ProtectionTuning, ReviveTuning, ChallengeTuning, SkinTuning, LiveEventTuning, LeaderboardTuning,
              GameModeTuning, NotificationTuning, NetworkTuning, AnalyticsTuning, MenuTuning))
};

}  // namespace app
