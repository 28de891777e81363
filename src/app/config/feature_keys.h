/*
 * Gives names to the switch keys, in two structs, one for each feature table. A constant holds the
 * text under which a row is stored, here the same as its own identifier, and that text is what a
 * caller passes to GeoEnabledFeatureManager::IsFeatureEnabled. The manager compares the whole
 * text, case included, so a key and its row must be spelled alike. A key without a row logs an
 * error and reads as off. The views point at string literals, which live as long as the program,
 * so copies of them stay valid.
 */
#pragma once

#include <string_view>

namespace app {

/// The switches of "FeaturesConfig".
struct EnableFeatureConstants {
    // Renaming the identifier alone changes nothing at run time. Changing the text cuts the switch
    // off from its row: the lookup then finds nothing and answers false.
    static constexpr std::string_view EnableNotificationOnFirstLaunch = "EnableNotificationOnFirstLaunch";
    static constexpr std::string_view EnableNotificationReward = "EnableNotificationReward";
    static constexpr std::string_view CanUnequipBoost = "CanUnequipBoost";
    static constexpr std::string_view ShowControlSwapButton = "ShowControlSwapButton";
    static constexpr std::string_view StartGameAfterTutorial = "StartGameAfterTutorial";
    static constexpr std::string_view ResetControlFingerIDAfterNoTouch = "ResetControlFingerIDAfterNoTouch";
    static constexpr std::string_view SpeedBurstProgressBar = "SpeedBurstProgressBar";
    static constexpr std::string_view SkinChallengeEnabled = "SkinChallengeEnabled";
    // This and SkinChallengeEnabled are two separate entries. The lookup matches no prefixes or
    // parts, so turning one off leaves the other's answer as it was.
    static constexpr std::string_view SkinEnabled = "SkinEnabled";
    static constexpr std::string_view LeaderboardEnabled = "LeaderboardEnabled";
    static constexpr std::string_view PreEventPopup = "PreEventPopup";
    // The manager looks at the row and nothing else, so a yes here says nothing of the device's
    // own notification setting.
    static constexpr std::string_view ShowEnableNotificationWhenDisabledOnDevice =
        "ShowEnableNotificationWhenDisabledOnDevice";
    static constexpr std::string_view LiveEventNextSkinTriggerOnGameEnd = "LiveEventNextSkinTriggerOnGameEnd";
    static constexpr std::string_view AISemiRandom = "AISemiRandom";
    static constexpr std::string_view AIProfiles = "AIProfiles";
    static constexpr std::string_view EnableCommunity = "EnableCommunity";
    static constexpr std::string_view BossSnakeInRegularGame = "BossSnakeInRegularGame";
    // IsFeatureEnabled doesn't consult this key. Whether a country list matters for a switch is
    // settled by that switch's own row.
    static constexpr std::string_view UseEnabledAllCountryCheck = "UseEnabledAllCountryCheck";
    static constexpr std::string_view SpawnProtection = "SpawnProtection";
    static constexpr std::string_view FreeBoost = "FreeBoost";
    static constexpr std::string_view BossSnakeUI = "BossSnakeUI";
    static constexpr std::string_view ShouldClearEventAssetCache = "ShouldClearEventAssetCache";
    static constexpr std::string_view ControlPositionChange = "ControlPositionChange";
    static constexpr std::string_view LimitedChanceFeatureEnabled = "LimitedChanceFeatureEnabled";
    static constexpr std::string_view BossSnakeKillReward = "BossSnakeKillReward";
    static constexpr std::string_view BossSnakeDramaticDeath = "BossSnakeDramaticDeath";
    static constexpr std::string_view EventLeaderboardEnabled = "EventLeaderboardEnabled";
    static constexpr std::string_view EventLeaderboardFailPopupEnabled = "EventLeaderboardFailPopupEnabled";
    static constexpr std::string_view MultipleEventsEnabled = "MultipleEventsEnabled";
    static constexpr std::string_view ShowBestStatsOnFirstGame = "ShowBestStatsOnFirstGame";
    static constexpr std::string_view BossSnakeCorpseCollision = "BossSnakeCorpseCollision";
    // Example: a row with the state SoftLaunchEnabled and the countries "us,ca" turns this switch
    // on. The same state with "-" leaves it off, since without a list the state must be Enabled.
    static constexpr std::string_view CloudSaveEnabled = "CloudSaveEnabled";
    static constexpr std::string_view NeckBodyPartEnabled = "NeckBodyPartEnabled";
    static constexpr std::string_view AutomaticBannerCyclingEnabled = "AutomaticBannerCyclingEnabled";
    static constexpr std::string_view MultiplayerEnabled = "MultiplayerEnabled";
    static constexpr std::string_view CenterBannerEndUIEnabled = "CenterBannerEndUIEnabled";
    static constexpr std::string_view CDNEnabled = "CDNEnabled";
    static constexpr std::string_view LiveEventSpecificFlights = "LiveEventSpecificFlights";
    static constexpr std::string_view SnakeDramaticDeath = "SnakeDramaticDeath";
    // The manager knows no dependence between switches. With this one off, MultipleEventsEnabled
    // can still answer true, so code that needs both has to ask for both.
    static constexpr std::string_view LiveEventEnabled = "LiveEventEnabled";
    static constexpr std::string_view ShouldUseDCSkinOnDCGame = "ShouldUseDCSkinOnDCGame";
    static constexpr std::string_view LogUIInteraction = "LogUIInteraction";
    static constexpr std::string_view LogUIShow = "LogUIShow";
    static constexpr std::string_view LogAppExit = "LogAppExit";
    static constexpr std::string_view LogSettingsChanged = "LogSettingsChanged";
    static constexpr std::string_view LogSettingsOpened = "LogSettingsOpened";
    static constexpr std::string_view LogRevivePopup = "LogRevivePopup";
    static constexpr std::string_view RateMePageRedirect = "RateMePageRedirect";
    static constexpr std::string_view LogProgressCheckpointComplete = "LogProgressCheckpointComplete";
    static constexpr std::string_view EventLeaderboardDropWarning = "EventLeaderboardDropWarning";
    static constexpr std::string_view HelpshiftCustomMetadata = "HelpshiftCustomMetadata";
    static constexpr std::string_view BeginnerAIEnvironmentEnabled = "BeginnerAIEnvironmentEnabled";
    // The lookup doesn't test the condition in the name: it knows nothing of the player, so a yes
    // holds for whoever asks.
    static constexpr std::string_view NoAdsUserUnlimitedSpeedBoostUsage = "NoAdsUserUnlimitedSpeedBoostUsage";
    static constexpr std::string_view NoAdsUserUnlimitedInvincibilityBoostUsage =
        "NoAdsUserUnlimitedInvincibilityBoostUsage";
};

/// The switches of "GameUIFeaturesConfig".
struct GameUIEnableFeatureConstants {
    // The texts of this struct and the one above don't overlap. If rows of both met in one
    // manager, a shared text would make two switches into one entry.
    static constexpr std::string_view ShowUnlockSkinProgressInStatsMenu = "ShowUnlockSkinProgressInStatsMenu";
    static constexpr std::string_view ShowRevivePopup = "ShowRevivePopup";
    static constexpr std::string_view ShowScoreScreenReviveButton = "ShowScoreScreenReviveButton";
    // A switch gives a yes or no and carries no value. The name of the theme is a tunable of its
    // own, MenuTuning::UITheme.
    static constexpr std::string_view UIThemeEnabled = "UIThemeEnabled";
    static constexpr std::string_view ShowScoreScreenBlueButtons = "ShowScoreScreenBlueButtons";
    static constexpr std::string_view SkinUnlockButtonSwap = "SkinUnlockButtonSwap";
    static constexpr std::string_view NewAdsExperience = "NewAdsExperience";
    static constexpr std::string_view DoubleTapToBoostEnabled = "DoubleTapToBoostEnabled";
    static constexpr std::string_view MultiEventV2EndUIEnabled = "MultiEventV2EndUIEnabled";
    static constexpr std::string_view NotifConsentPopupsEnable = "NotifConsentPopupsEnable";
    static constexpr std::string_view SmallerInGameUIEnabled = "SmallerInGameUIEnabled";
    static constexpr std::string_view ShowMultiBannerArrows = "ShowMultiBannerArrows";
    static constexpr std::string_view GameDataResetOnAnotherDeviceNativePopup =
        "GameDataResetOnAnotherDeviceNativePopup";
    static constexpr std::string_view PlayButtonOnGameEndEnabled = "PlayButtonOnGameEndEnabled";
    static constexpr std::string_view PlayButtonOnSkinMenuEnabled = "PlayButtonOnSkinMenuEnabled";
    static constexpr std::string_view LELessProminentOnHomeScreenEnabled = "LELessProminentOnHomeScreenEnabled";
    // The doubled "InIn" belongs to the key. A row spelled with a single "In" would be another
    // entry.
    static constexpr std::string_view AlwaysIncludePlayerInInGameLeaderboard = "AlwaysIncludePlayerInInGameLeaderboard";
    static constexpr std::string_view PreEventPopupLECardStyleEnable = "PreEventPopupLECardStyleEnable";
};

}  // namespace app
