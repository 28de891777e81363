#pragma once

#include <string>

#include "game/match/game_state.h"
#include "player/stats/metric_value.h"

namespace game {
enum class BoostType;
}

namespace analytics {

/// What events tell about the rest of the game. Any manager may be missing when an event is built, and then its facts
/// are zero, false or empty.
class GameFacts {
public:
    static game::GameType GameType();
    static player::MetricValue Metric(player::MetricType type);
    static int EquippedSkinID();
    static std::string Controls();
    static double LastBackgroundSeconds();

    static float BoostTimeLeft(game::BoostType type);
    static bool IsBoostEnabled(game::BoostType type);
    static std::string AISpawnChances();
    static int BossSpawnCount();
    static int KilledBossCount();
    static bool IsBossSnake(int snakeID);

    /// The downloads since the last call.
    static std::string TakeDownloadLog();

    static int ActiveEventID();
    /// "none" between events.
    static std::string ActiveEventLoggingID();
    /// Where the player stands on the event's ladder: "Start", "Step_2", "Completed" and the like.
    static std::string CurrentStep();
    /// "Mar2024_Winter_25kills"
    static std::string CurrentStepDetails();
    /// "25kills"
    static std::string GetCurrentStepGoal();
    /// The player's rank on the event's leaderboard, or "unranked".
    static std::string GetLiveEventPlayerPosition();
};

}  // namespace analytics
