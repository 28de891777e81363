#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/describe/describe.h"

namespace analytics {

/// What the game-end event reports about the life that has just ended.
struct GameEndParameters {
    bool isRevive = false;
    /// Seconds of real time.
    double lifeDuration = 0;
    int bonusMass = 0;
    int normalPelletCount = 0;
    int superPelletCount = 0;
    int eventPelletCount = 0;
    int eventRoamingPelletCount = 0;
    bool diedFromMultitaskOut = false;
    int roomsReached = 0;
    float averageFPS = 0;
    float bossSnakesKilled = 0;
    float bossCount = 0;
    std::string mode;
    /// Where the life began and ended: "412|880|530|61".
    std::string positionsString;
    /// The name of a DeathReason.
    std::string causeOfDeath;
};

/// Fills parts of the summary from the running match.
struct GameEndParametersExtension {
    static void InitPelletData(GameEndParameters& parameters);
    static void InitBossData(GameEndParameters& parameters);
    static void SetSpawnPosition(GameEndParameters& parameters, Vec2 lastSpawnPosition, Vec2 headTransformPosition);
};

enum class DeathReason { Multitask = 0, Wall = -1, AI = -2, Boss = -3, Unknown = -4 };
DESCRIBE_ENUM(DeathReason, Multitask, Wall, AI, Boss, Unknown)

struct KillerData {
    KillerData(int killerID) : KillerID(killerID) {}

    /// The id of a snake, which is positive, or the number of a DeathReason.
    int KillerID;
};

struct KillerDataExtensions {
    static DeathReason GetDeathReason(KillerData data);
};

}  // namespace analytics
