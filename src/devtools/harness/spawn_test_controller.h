#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/spawning/safe_spawn_calculator.h"

namespace devtools {

/// One test game: how the player's snake entered the arena and how long it lasted there.
struct SpawnTestLogData {
    game::SafeSpawnAlgorithm Algorithm = game::SafeSpawnAlgorithm::RandomAllDirectionRaycast;
    /// Seconds that the search for the spawn point took.
    float ExecutionTime = 0;
    /// Seconds that the snake lived.
    float AliveTime = 0;
    /// In arena units.
    Vec3 SpawnPosition{0};
    /// Whether the search gave up and took its fallback.
    bool DidFallback = false;

    static SpawnTestLogData SampleLog();
    std::string ToString() const;
};

/// Measures the player's safe-spawn searches unattended: it plays sessions of games, each with one search and one
/// setting of the collision tracker's sub-grid, logs every game, and writes a report per session into the data folder.
/// The spawn code reports to the running harness only, so without one it costs a pointer test per spawn.
class TestController : public engine::Component {
public:
    static inline Ref<TestController> Current;
    /// The harness while it runs, else null.
    static TestController* Running();

    /// The developer menu's switch: starts the harness, or holds it where it is.
    static void Run(bool on);
    static bool IsRunning() { return Running() != nullptr; }

    static constexpr int NumberOfTest = 100;
    static constexpr std::string_view FilePath = "__Test/Logs/";
    static constexpr std::string_view FileFormat = "{0}.txt";
    /// The searches before this index use no sub-grid.
    static constexpr int FirstSubgridAlgorithm = 4;

    float TestStartDelay = 60;
    float PerGameDelay = 5;
    float PerSessionDelay = 10;
    /// Nothing runs while this is off.
    bool Enabled = false;
    std::vector<float> RefreshTimeValues{0.5f, 0.3f, 0.8f, 1.0f, 1.3f, 1.5f, 2.0f};
    std::vector<int> GridSizeValues{50, 75, 25, 100};
    std::vector<game::SafeSpawnAlgorithm> Algorithms{game::SafeSpawnAlgorithm::RandomAllDirectionRaycast,
                                                     game::SafeSpawnAlgorithm::EdgeRaycast,
                                                     game::SafeSpawnAlgorithm::SpawnPoints,
                                                     game::SafeSpawnAlgorithm::SafestPoint,
                                                     game::SafeSpawnAlgorithm::BasicSubgrid,
                                                     game::SafeSpawnAlgorithm::SafestSubgrid,
                                                     game::SafeSpawnAlgorithm::BasicSubgridSafestPoint,
                                                     game::SafeSpawnAlgorithm::SafestSubgridSafestPoint};

    /// The game being played; the spawn code fills it.
    std::optional<SpawnTestLogData> CurrentLogData;
    game::SafeSpawnAlgorithm CurrentAlgorithm = game::SafeSpawnAlgorithm::RandomAllDirectionRaycast;
    std::vector<SpawnTestLogData> SpawnTestLogEntries;
    /// The session's heading.
    std::string CurrentLog;
    int TestCount = 0;

    float PeakOverhead = 0;
    float LowestOverhead = std::numeric_limits<float>::max();
    float TotalOverhead = 0;
    float OverheadLogCount = 0;

    int RefreshTimeIndex = 0;
    int GridSizeIndex = 0;
    int AlgorithmIndex = 0;

    /// When the player's snake of a test game spawns.
    void StartTest();
    /// When that snake dies, with its entry complete.
    void EndTest();
    /// The cost in seconds of one refresh of the sub-grid.
    void LogOverhead(float overhead);

    /// Replaces the call that is waiting, if any.
    void InvokeMethod(std::function<void()> action, float delay);
    bool HasPendingCall() const { return static_cast<bool>(InvokedMethod); }

    void StartTestSession();
    void NextTest();
    void StartGame();
    void CompleteTestSession();
    void TryToStartNextTestSession();
    std::string GenerateLogs() const;

private:
    void Awake() override { Current = this; }
    void OnEnable() override;
    void Update() override;

    std::function<void()> InvokedMethod;
    float InvokedMethodDelay = 0;
    float TimeElapsed = 0;

    DESCRIBE(TestController, (engine::Component), TestStartDelay, PerGameDelay, PerSessionDelay, Enabled,
             RefreshTimeValues, GridSizeValues, Algorithms)
};

}  // namespace devtools
