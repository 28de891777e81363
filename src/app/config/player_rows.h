#pragma once

#include <cstdint>
#include <string>

#include "engine/describe/describe.h"

namespace app {

/// A feature runs only in the last state; in the first the player is not offered it.
enum class PlayerToggleState { Disabled, EnabledButHidden, EnabledAndShown };
DESCRIBE_ENUM(PlayerToggleState, Disabled, EnabledButHidden, EnabledAndShown)

/// A row of "PlayerToggleableFeaturesConfig": a feature that the player may switch off.
struct PlayerToggleableFeatureConfig {
    int ID = 0;
    std::string Name;
    PlayerToggleState ToggleState = PlayerToggleState::Disabled;
    /// Takes one of the last two states, by whether the game was installed before the release date.
    bool UseReleaseDate = false;
    /// Unix seconds.
    std::int64_t ReleaseDate = 120;
    PlayerToggleState ToggleStateBeforeReleaseDate = PlayerToggleState::Disabled;
    PlayerToggleState ToggleStateAfterReleaseDate = PlayerToggleState::Disabled;

    /// Takes everything but the id.
    void UpdateConfig(const PlayerToggleableFeatureConfig& config) {
        const int id = ID;
        *this = config;
        ID = id;
    }
    bool operator==(const PlayerToggleableFeatureConfig&) const = default;

    DESCRIBE(PlayerToggleableFeatureConfig, (), ID, Name, ToggleState, UseReleaseDate, ReleaseDate,
             ToggleStateBeforeReleaseDate, ToggleStateAfterReleaseDate)
};

/// A row of "ForbiddenWords", for the name filter.
struct ForbiddenWordsConfig {
    int id = 0;
    /// In lower case.
    std::string word;
    /// 1 when only the whole word is forbidden.
    int isEntireWord = 0;

    DESCRIBE(ForbiddenWordsConfig, (), id, word, isEntireWord)
};

/// A row of "LeetSymbols": a symbol and the letter that it stands for.
struct LeetConfig {
    int id = 0;
    std::string leetSymbol;
    std::string leetValue;

    DESCRIBE(LeetConfig, (), id, leetSymbol, leetValue)
};

/// A row of "WhatsNew".
struct WhatsNewConfig {
    int WhatsNewID = 0;
    std::string Versions;
    std::string WhatsNewLocalizationID;
    bool Enabled = false;

    DESCRIBE(WhatsNewConfig, (), WhatsNewID, Versions, WhatsNewLocalizationID, Enabled)
};

/// A row of "LocalNotificationConfig".
struct LocalNotificationConfig {
    /// A whole number, which is also its kind.
    std::string ID;
    bool Enabled = false;
    std::string TitleTextKey;
    std::string MessageTextKey;
    int TriggerType = 0;
    int TriggerValue = 0;
    /// Local time as HHMM.
    int TriggerTimeOfDay = 0;

    DESCRIBE(LocalNotificationConfig, (), ID, Enabled, TitleTextKey, MessageTextKey, TriggerType, TriggerValue,
             TriggerTimeOfDay)
};

/// A row of "AchievementsConfig".
struct AchievementsConfig {
    std::string AchievementID;
    /// The id of the unlock condition that earns it.
    int AchievementCondition = 0;
    bool Enabled = false;
    /// What was last reported, in percent.
    double Progress = 0;
    int ShowBanner = 0;

    DESCRIBE(AchievementsConfig, (), AchievementID, AchievementCondition, Enabled, Progress, ShowBanner)
};

}  // namespace app
