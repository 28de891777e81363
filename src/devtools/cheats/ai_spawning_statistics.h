#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}
namespace game {
class AIProfile;
}

namespace devtools {

/// How many computer snakes of each profile are in the arena. The spawn code reports to the one that is active, which
/// exists only while the panel that shows it does.
class AiSpawningStatistics {
public:
    /// Null unless a panel shows the figures.
    static AiSpawningStatistics* Active();

    std::string AlgoName;
    /// By profile description: exactly "Default", "Easy", "Normal", "Boss", "Coward" and "Challenger".
    std::map<std::string, int> AiProfileCounts;

    AiSpawningStatistics();
    void OnAiSnakeSpawned(const game::AIProfile& profile);
    void OnAiSnakeDied(const game::AIProfile& profile);
    void ResetAiProfileCounts();
};

/// The figures of AiSpawningStatistics, one row a profile, as a share of the AI snakes in the arena.
class AiSpawningStatisticsPanel : public engine::Component {
public:
    /// The developer menu's switch.
    static void Show(bool shown);
    static bool IsShown();

    void SetStatisticsReference(AiSpawningStatistics* statistics);
    void UpdateAiProfileRandomizationAlgorithmName();
    void UpdateAllAiProfileStats();
    void UpdateProfileStats(const std::string& key);

private:
    /// Once the copy's references are its own.
    void Start() override;
    void OnEnable() override;
    void Update() override;

    Ref<engine::Text> _randomizationAlgorithmName;
    Ref<engine::Text> _defaultAiProfileStats;
    Ref<engine::Text> _easyAiProfileStats;
    Ref<engine::Text> _normalAiProfileStats;
    Ref<engine::Text> _bossAiProfileStats;
    Ref<engine::Text> _cowardAiProfileStats;
    Ref<engine::Text> _challengerAiProfileStats;
    std::map<std::string, Ref<engine::Text>> _aiProfileStats;
    AiSpawningStatistics* _statistics = nullptr;

    DESCRIBE(AiSpawningStatisticsPanel, (engine::Component), _randomizationAlgorithmName, _defaultAiProfileStats,
             _easyAiProfileStats, _normalAiProfileStats, _bossAiProfileStats, _cowardAiProfileStats,
             _challengerAiProfileStats)
};

}  // namespace devtools
