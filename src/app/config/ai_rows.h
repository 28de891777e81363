#pragma once

#include <string>

#include "engine/describe/describe.h"

namespace app {

/// A row of "AIProfiles": the temper of a computer snake. The texts are encoded lists, which the match parses.
struct AIProfileConfig {
    int ID = 0;
    std::string Description;
    std::string EatSemiRandomValues;
    float EatRandomMin = 0;
    float EatRandomMax = 0;
    std::string EscapeSemiRandomValues;
    float EscapeRandomMin = 0;
    float EscapeRandomMax = 0;
    float SpawnChance = 0;
    std::string BoostedAggressionData;
    bool Enabled = false;
    std::string AdvancedEscapeData;
    float EasySpawnChance = 0;

    DESCRIBE(AIProfileConfig, (), ID, Description, EatSemiRandomValues, EatRandomMin, EatRandomMax,
             EscapeSemiRandomValues, EscapeRandomMin, EscapeRandomMax, SpawnChance, BoostedAggressionData, Enabled,
             AdvancedEscapeData, EasySpawnChance)
};

/// When a new player stops getting easier opponents.
struct BeginnerAIConfig {
    int DisableBeginnerAIEnvironmentAfterXGames = 100;
    int DisableBeginnerAIEnvironmentAfterAverageScore = 800;
    int BeginnerAIEnvironmentEvaluationPeriodGameCount = 10;

    DESCRIBE(BeginnerAIConfig, (), DisableBeginnerAIEnvironmentAfterXGames,
             DisableBeginnerAIEnvironmentAfterAverageScore, BeginnerAIEnvironmentEvaluationPeriodGameCount)
};

/// The boss snake's tuning. The "Regular" and "Challenge" fields stand in for their plain namesakes in some game types.
struct BossConfig {
    /// Seconds from the start of a cycle to the warning.
    int SpawnInterval = 60;
    /// Seconds from the warning to the entrance.
    int SpawnDelay = 15;
    /// Seconds that the boss stays, before any increase.
    int DespawnDelay = 30;
    /// A share of the leader's length, where 1 is all of it.
    float LengthPercentage = 1;
    int SkinID = 49;
    int AIProfile = 3;
    /// The profile that the hunted snake takes on.
    int TargetAIProfile = 4;
    std::string DespawnTimerColor = "#fc485a";
    std::string DespawnTimerOutlineColor = "#feed68";
    std::string SpawnTimerColor = "#b42af4";
    std::string SpawnTimerOutlineColor = "#feed68";
    int BodyPartLimit = 500;
    int RegularSpawnInterval = 120;
    float RegularLengthPercentage = 1.5f;
    int RegularSkinID = 0;
    int RegularSpawnDelay = 15;
    int RegularDespawnDelay = 15;
    /// Seconds before the first cycle of a normal game.
    int RegularSystemDelay = 1800;
    float ReaperWarningTimer = 3;
    float StunDuration = 0.1f;
    int Health = 3;
    float KillZoneBaseRadius = 40;
    float KillZoneChargeTime = 3;
    float KillZoneRadiusMultiplier = 1;
    /// The leader's length for each step of health.
    float HealthIncreaseFactor = 1000;
    float TimeIncreaseFactor = 1000;
    int HealthIncrease = 1;
    float TimeIncrease = 15;
    float ChallengeKillZoneBaseRadius = 40;
    float ChallengeKillZoneChargeTime = 1;
    float ChallengeKillZoneRadiusMultiplier = 1;
    float ChallengeHealthIncreaseFactor = 1000;
    float ChallengeTimeIncreaseFactor = 1000;
    int ChallengeHealthIncrease = 1;
    float ChallengeTimeIncrease = 15;
    float BodyPartDisappearanceDelay = 0.03f;
    int MaxHealthIncrease = 5;
    float MaxTimeIncrease = 60;

    DESCRIBE(BossConfig, (), SpawnInterval, SpawnDelay, DespawnDelay, LengthPercentage, SkinID, AIProfile,
             TargetAIProfile, DespawnTimerColor, DespawnTimerOutlineColor, SpawnTimerColor, SpawnTimerOutlineColor,
             BodyPartLimit, RegularSpawnInterval, RegularLengthPercentage, RegularSkinID, RegularSpawnDelay,
             RegularDespawnDelay, RegularSystemDelay, ReaperWarningTimer, StunDuration, Health, KillZoneBaseRadius,
             KillZoneChargeTime, KillZoneRadiusMultiplier, HealthIncreaseFactor, TimeIncreaseFactor, HealthIncrease,
             TimeIncrease, ChallengeKillZoneBaseRadius, ChallengeKillZoneChargeTime, ChallengeKillZoneRadiusMultiplier,
             ChallengeHealthIncreaseFactor, ChallengeTimeIncreaseFactor, ChallengeHealthIncrease, ChallengeTimeIncrease,
             BodyPartDisappearanceDelay, MaxHealthIncrease, MaxTimeIncrease)
};

}  // namespace app
