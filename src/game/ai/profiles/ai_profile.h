#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset_object.h"
#include "game/ai/profiles/ai_tuning.h"
#include "game/ai/profiles/roll_algorithms.h"

namespace game {

/// A personality for computer snakes: how often they look for food and danger, how they flee and hunt, and how common
/// they are. Snakes share it, so all of them follow a change at once.
class AIProfile : public engine::AssetObject, public IRollable {
public:
    int ID = 0;
    std::string Description;
    /// Takes part in the pick for a new snake.
    bool Enabled = false;
    AIDecisionTime EatDecision;
    AIDecisionTime EscapeDecision;
    float SpawnChance = 0;
    AIBoostedAggressionData BoostedAggression;
    AIAdvancedEscapeData AdvancedEscapeData;
    /// As the leader it goes for the boss's kill zone.
    bool KillZoneEnabled = false;
    /// The chance while the player is a beginner.
    float EasySpawnChance = 0;
    bool UseEasySpawnChance = false;

    float GetEatDecisionTime(bool semiRandom) const { return AIDecisionTime::GetDecisionTime(semiRandom, EatDecision); }
    float GetEscapeDecisionTime(bool semiRandom) const {
        return AIDecisionTime::GetDecisionTime(semiRandom, EscapeDecision);
    }
    float RollChance() const override { return UseEasySpawnChance ? EasySpawnChance : SpawnChance; }

private:
    DESCRIBE(AIProfile, (engine::AssetObject), ID, Description, Enabled, EatDecision, EscapeDecision, SpawnChance,
             BoostedAggression, AdvancedEscapeData, KillZoneEnabled, EasySpawnChance)
};

/// The profiles that ship with the game. The first stands in for any that cannot be had.
class AIProfileDatabase : public engine::AssetObject {
public:
    std::vector<Ref<AIProfile>> AIProfiles;

    int Count() const { return static_cast<int>(AIProfiles.size()); }
    /// Null when there is none.
    AIProfile* Find(int id) const {
        for (AIProfile* profile : AIProfiles) {
            if (profile->ID == id) return profile;
        }
        return nullptr;
    }

private:
    DESCRIBE(AIProfileDatabase, (engine::AssetObject), AIProfiles)
};

}  // namespace game
