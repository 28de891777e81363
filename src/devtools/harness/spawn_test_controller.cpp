/*
 * Plays test games in sessions and writes one report per session, driven by a single slot that
 * holds the next call and its delay. Update counts the time and fires the call; StartTestSession
 * writes the heading and starts a game, after which the harness waits for StartTest and EndTest to
 * be called from outside. EndTest stores the game's entry and schedules the next game, until the
 * session is full and CompleteTestSession writes the report. TryToStartNextTestSession then moves
 * the three indices to the next combination of settings and schedules another session, or ends the
 * run by scheduling nothing.
 */
#include "devtools/harness/spawn_test_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/time/game_time.h"
#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/describe/enum_names.h"
#include "engine/scene/templates.h"
#include "game/match/core_game_controller.h"
#include "game/spawning/collision_tracker.h"
#include "game/spawning/player_spawn_manager.h"

namespace devtools {
namespace {

constexpr std::string_view HarnessTemplate = "devtools/spawn_test";

/// Whether an index stands at the last element of its list; an empty list has none to move to either.
template <class T>
bool AtLast(const std::vector<T>& list, int index) {
    return index + 1 >= static_cast<int>(list.size());
}

}  // namespace

SpawnTestLogData SpawnTestLogData::SampleLog() {
    return {.Algorithm = game::SafeSpawnAlgorithm::BasicSubgrid, .ExecutionTime = 0.5f, .AliveTime = 1};
}

// The algorithm is left out of the line because the session's heading already names it.
std::string SpawnTestLogData::ToString() const {
    return fmt::format("Execution Time: {}, Alive Time: {}, Spawn Position: ({:.2f}, {:.2f}, {:.2f}), Fallback: {}",
                       ExecutionTime, AliveTime, SpawnPosition.x, SpawnPosition.y, SpawnPosition.z,
                       DidFallback ? "True" : "False");
}

TestController* TestController::Running() {
    return Current && Current->Enabled ? Current.Get() : nullptr;
}

void TestController::Run(bool on) {
    // Switching off with no harness present creates nothing.
    if (on && !Current) {
        engine::SceneObject& harness = engine::Instantiate(engine::LoadTemplate(HarnessTemplate));
        harness.KeepAcrossScenes();
    }
    // A harness created just above is reached through Current, which its Awake sets.
    if (Current) Current->Enabled = on;
}

void TestController::OnEnable() {
    InvokeMethod([this] { StartTestSession(); }, TestStartDelay);
}

void TestController::Update() {
    // Time does not count while the harness is off, so a waiting call keeps its remaining delay
    // and goes on from there.
    if (!Enabled || !InvokedMethod) return;
    TimeElapsed += engine::Time::DeltaTime();
    if (TimeElapsed <= InvokedMethodDelay) return;
    // The call may schedule the next one.
    const std::function<void()> call = std::exchange(InvokedMethod, nullptr);
    // The slot was emptied before the call. Emptying it afterwards would erase whatever the action
    // had just scheduled.
    call();
}

void TestController::InvokeMethod(std::function<void()> action, float delay) {
    InvokedMethod = std::move(action);
    InvokedMethodDelay = delay;
    // The delay counts from the moment of scheduling, not from the previous call.
    TimeElapsed = 0;
}

void TestController::StartTestSession() {
    TestCount = 0;
    const game::CollisionTracker* tracker = game::CollisionTracker::Current;
    // Without a tracker the heading shows zeros for refresh and grid size.
    CurrentLog = fmt::format("Algorithm: {}, Refresh: {}, Grid Size: {}\n", engine::EnumName(CurrentAlgorithm),
                             tracker ? tracker->RefreshTime : 0.f, tracker ? tracker->GridDivisionSize : 0);
    if (game::PlayerSpawnManager* spawns = game::PlayerSpawnManager::Current) spawns->Reset();
    StartGame();
}

void TestController::StartTest() {
    CurrentLogData = SpawnTestLogData{};
    ++TestCount;
}

void TestController::EndTest() {
    // An end without an open entry is ignored, so a second call for the same game adds nothing.
    if (!CurrentLogData) return;
    SpawnTestLogEntries.push_back(*CurrentLogData);
    CurrentLogData.reset();
    // StartTest has already counted this game: with 100 games, the ends of games 1 to 99 schedule
    // another and the end of game 100 closes the session.
    if (TestCount < NumberOfTest) return NextTest();
    CompleteTestSession();
}

void TestController::LogOverhead(float overhead) {
    TotalOverhead += overhead;
    // The lowest value starts at the largest float, so the first sample replaces it.
    LowestOverhead = std::min(LowestOverhead, overhead);
    PeakOverhead = std::max(PeakOverhead, overhead);
    ++OverheadLogCount;
}

void TestController::NextTest() {
    InvokeMethod([this] { StartGame(); }, PerGameDelay);
}

void TestController::StartGame() {
    if (game::CoreGameController* match = game::CoreGameController::current) match->StartGame(game::GameType::Normal);
}

std::string TestController::GenerateLogs() const {
    std::string report = CurrentLog;
    float alive = 0;
    float execution = 0;
    float leastAlive = std::numeric_limits<float>::max();
    for (const SpawnTestLogData& entry : SpawnTestLogEntries) {
        report += entry.ToString() + "\n";
        alive += entry.AliveTime;
        execution += entry.ExecutionTime;
        leastAlive = std::min(leastAlive, entry.AliveTime);
    }
    // A session is meant to hold NumberOfTest games, and its averages are over that many.
    report += fmt::format("\n\nAverage Alive Time: {}\nAverage Execution Time: {}\nLeast Alive Time: {}",
                          alive / NumberOfTest, execution / NumberOfTest, leastAlive);
    // Index 3 still searches without a sub-grid and gets no overhead block; index 4 is the first
    // that does.
    if (AlgorithmIndex >= FirstSubgridAlgorithm) {
        report += fmt::format("\n\nAverage Overhead: {}\nPeak Overhead: {}\nLowest Overhead: {}",
                              TotalOverhead / OverheadLogCount, PeakOverhead, LowestOverhead);
    }
    return report;
}

void TestController::CompleteTestSession() {
    const std::filesystem::path folder = engine::Application::DataPath() / FilePath;
    const std::filesystem::path file =
        folder / fmt::format(fmt::runtime(FileFormat), app::DateTimeUtil::GetCurrentTimestamp());
    // The error code keeps a file system failure from throwing: it is logged, and the run goes on
    // with the next session.
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (!failure) failure = engine::WriteFile(file, GenerateLogs());
    if (failure) {
        engine::LogError("The spawn test could not write {}: {}", file.string(), failure.message());
    } else {
        engine::LogInfo("The spawn test wrote {}", file.string());
    }
    // Cleared only after GenerateLogs has read them; entries left here would be summed into the
    // next session's averages.
    SpawnTestLogEntries.clear();
    CurrentLog.clear();
    TryToStartNextTestSession();
}

// Steps like an odometer: grid size fastest, then refresh time, then algorithm. Searches without a
// sub-grid get one session each, as the other two settings do not matter to them. The default
// lists give 4 + 4 * 7 * 4 = 116 sessions.
void TestController::TryToStartNextTestSession() {
    if (AtLast(RefreshTimeValues, RefreshTimeIndex) && AtLast(GridSizeValues, GridSizeIndex) &&
        AtLast(Algorithms, AlgorithmIndex)) {
        return engine::LogInfo("The spawn test has run all its sessions");
    }
    if (AlgorithmIndex < FirstSubgridAlgorithm) {
        ++AlgorithmIndex;
    } else if (++GridSizeIndex >= static_cast<int>(GridSizeValues.size())) {
        // With the default lists, grid index 3 wraps to 0 and the refresh index moves on; if that
        // stood at 6 it wraps too, and the algorithm goes from 4 to 5.
        GridSizeIndex = 0;
        if (++RefreshTimeIndex >= static_cast<int>(RefreshTimeValues.size())) {
            RefreshTimeIndex = 0;
            ++AlgorithmIndex;
        }
    }
    // Shorter lists than the usual ones end the run where an index would leave its list.
    const auto within = [](const auto& list, int index) { return index < static_cast<int>(list.size()); };
    // The check at the top sees only the case where all three lists are at their end. With two
    // algorithms the index goes from 1 to 2 while the others are still 0, and the run ends here.
    if (!within(Algorithms, AlgorithmIndex) || !within(RefreshTimeValues, RefreshTimeIndex) ||
        !within(GridSizeValues, GridSizeIndex)) {
        return engine::LogInfo("The spawn test has run all its sessions");
    }
    // The algorithm first: the tracker runs only for the searches that use it.
    CurrentAlgorithm = Algorithms[static_cast<std::size_t>(AlgorithmIndex)];
    if (game::CollisionTracker* tracker = game::CollisionTracker::Current) {
        tracker->Setup(RefreshTimeValues[static_cast<std::size_t>(RefreshTimeIndex)],
                       GridSizeValues[static_cast<std::size_t>(GridSizeIndex)]);
    }
    InvokeMethod([this] { StartTestSession(); }, PerSessionDelay);
}

}  // namespace devtools
