#pragma once

#include <cstdint>
#include <string>

#include "app/config/rows.h"
#include "engine/base/strings.h"
#include "engine/describe/describe.h"

namespace app {

/// A row of "LiveEvents". A list in a text is absent when it is empty or "-".
struct LiveEventConfig {
    std::string LoggingID;
    std::string Content;
    int AssetBundleType = 0;
    std::string AssetBundle;
    int SkinPackID = 0;
    int ID = 0;
    std::string Name;
    bool Enabled = false;
    /// Unix seconds, as is the end.
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;
    /// The ladder: skin ids apart by ",".
    std::string Skins;
    /// Items "boost:seconds:stackable" apart by ",".
    std::string PelletBoostData;
    int EventTransformationSkinID = 0;
    std::string LoggingAttributeValue;
    std::string StepLogPrefix;
    std::string EventSkinReminderNotificationDates;
    std::string PremiumSkins;
    /// Below 0 for none.
    int BossSkinID = -1;
    int EventGameType = 0;
    /// A leaderboard type, perhaps with ":" and a required value.
    std::string LeaderboardData;
    std::string EnabledCountries;
    std::string DisabledCountries;
    int AIUsableSkinsGroup = 0;
    bool LastChanceAvailabilityInNextMonthLE = true;
    /// For how many days after the end the last chance is offered.
    int LastChanceAvailabilityDay = 30;

    DESCRIBE(LiveEventConfig, (), LoggingID, Content, AssetBundleType, AssetBundle, SkinPackID, ID, Name, Enabled,
             StartDate, EndDate, Skins, PelletBoostData, EventTransformationSkinID, LoggingAttributeValue,
             StepLogPrefix, EventSkinReminderNotificationDates, PremiumSkins, BossSkinID, EventGameType,
             LeaderboardData, EnabledCountries, DisabledCountries, AIUsableSkinsGroup,
             LastChanceAvailabilityInNextMonthLE, LastChanceAvailabilityDay)
};

/// A row of "LiveEventAssetsConfig": which optional assets an event's bundle has.
struct LiveEventAssetsConfigSet {
    int LiveEventID = 0;
    bool TitleFontEnabled = false;
    bool BossSnakeSpawnSoundEnabled = false;
    bool KilledByBossSnakeSoundEnabled = false;
    bool DefeatedBossSnakeSoundEnabled = false;
    bool CustomInGameBGMEnabled = false;
    bool GameEndSoundEnabled = false;

    DESCRIBE(LiveEventAssetsConfigSet, (), LiveEventID, TitleFontEnabled, BossSnakeSpawnSoundEnabled,
             KilledByBossSnakeSoundEnabled, DefeatedBossSnakeSoundEnabled, CustomInGameBGMEnabled, GameEndSoundEnabled)
};

/// A row of "ServerEvent": an event leaderboard that the back end runs.
struct ServerEventConfig : IDatabaseEntry {
    std::string eventKey;
    bool enable = false;
    std::string region;
    std::string recurrence;
    std::string rewardTiers;
    std::int64_t startTimeUnix = 0;
    std::int64_t durationSeconds = 0;
    int scoreRateSeconds = 0;
    std::string scoreMinMax;
    std::int64_t registrationSeconds = 0;
    std::string bracketRewardTiers;
    int maxMembers = 0;
    std::string scoringMethod;

    /// The key as a number, or 0.
    int GetID() const override { return engine::ParseNumber<int>(eventKey).value_or(0); }

    DESCRIBE(ServerEventConfig, (), eventKey, enable, region, recurrence, rewardTiers, startTimeUnix, durationSeconds,
             scoreRateSeconds, scoreMinMax, registrationSeconds, bracketRewardTiers, maxMembers, scoringMethod)
};

/// The same board in the form that no table uses at present.
struct EventLeaderboardConfig {
    std::string EventKey;
    bool Enabled = false;
    std::string Region;
    std::string Recurrence;
    std::string RewardTiers;
    std::int64_t StartTimeUnix = 0;
    std::int64_t DurationSeconds = 0;
    int ScoreRateSeconds = 0;
    std::string ScoreMinMax;
    int RegistrationSeconds = 0;

    DESCRIBE(EventLeaderboardConfig, (), EventKey, Enabled, Region, Recurrence, RewardTiers, StartTimeUnix,
             DurationSeconds, ScoreRateSeconds, ScoreMinMax, RegistrationSeconds)
};

}  // namespace app
