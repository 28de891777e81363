#pragma once

#include <string_view>
#include <vector>

#include "engine/describe/describe.h"

namespace game {

// Whatever parses a text here throws core::FormatException for a bad one, and then has changed nothing.

/// The seconds between two decisions of one kind: a range, and a fixed list to use instead.
struct AIDecisionTime {
    float DecisionCooldownMin = 0.2f;
    float DecisionCooldownMax = 0.4f;
    std::vector<float> SemiRandomDecisionValues;

    /// From the list if that is asked for and there is one, else from the range.
    static float GetDecisionTime(bool semiRandom, const AIDecisionTime& decisionTime);

    void Update(float decisionCooldownMin, float decisionCooldownMax, std::string_view semiRandomDecisionValues);
    /// Numbers apart by commas. An empty text or "-" is an empty list.
    void ProcessConfigDataForSemiRandomSystem(std::string_view semiRandomDecisionValues);

    DESCRIBE(AIDecisionTime, (), DecisionCooldownMin, DecisionCooldownMax, SemiRandomDecisionValues)
};

/// Tunes the escape that looks all around the head, where the basic one looks only ahead.
struct AIAdvancedEscapeData {
    bool Enabled = false;
    /// The side of the square that is searched for an obstacle.
    int ScanDistance = 0;
    int SideScanDistance = 0;
    /// The snake boosts away from an obstacle that is nearer than this.
    float DistnaceRequiredToBoost = 0;

    /// The fields in order, such as "1:60:30:25".
    void SetAdvancedEscapeData(std::string_view raw);

    DESCRIBE(AIAdvancedEscapeData, (), Enabled, ScanDistance, SideScanDistance, DistnaceRequiredToBoost)
};

enum class AggressionTargetingType { Nearest, Leader, Player };
DESCRIBE_ENUM(AggressionTargetingType, Nearest, Leader, Player)

/// Tunes how a snake hunts. Times are seconds, and a chance is out of 99.
struct AIBoostedAggressionData {
    bool Enabled = false;
    int Chance = 0;
    AggressionTargetingType TargetingType = AggressionTargetingType::Nearest;
    /// Between two corrections of its course.
    float ReactionTime = 0;
    float Cooldown = 0;
    float DurationMin = 0;
    float DurationMax = 0;
    int SpeedBoostChance = 0;
    float SpeedBoostCooldown = 0;
    float SpeedBoostDurationMin = 0;
    float SpeedBoostDurationMax = 0;
    /// The chance to boost grows with the leader instead, and is one half when the leader is as long as the factor.
    bool SpeedBoostGradualChanceEnabled = false;
    float SpeedBoostGradualChanceFactor = 0;

    /// The fields in order, such as "1:30:Nearest:0.2:5:3:6:50:2:1:2:0:1000".
    void SetBoostedAggressionData(std::string_view raw);

    DESCRIBE(AIBoostedAggressionData, (), Enabled, Chance, TargetingType, ReactionTime, Cooldown, DurationMin,
             DurationMax, SpeedBoostChance, SpeedBoostCooldown, SpeedBoostDurationMin, SpeedBoostDurationMax,
             SpeedBoostGradualChanceEnabled, SpeedBoostGradualChanceFactor)
};

}  // namespace game
