/*
 * Checks the harness that compares spawn searches by playing many test games and writing a report
 * for each session. Three tests hold the harness still and set its fields by hand, so its order of
 * sessions, its report text and its ending are tested without playing a game. The last one lets it
 * run in a real match, where spawns and deaths are reported by the game itself. The harness keeps
 * one pending call, and replacing or clearing that call is how the tests take control of it.
 */
#include <gtest/gtest.h>

#include "devtools/harness/spawn_test_controller.h"
#include "engine/app/application.h"
#include "engine/base/files.h"
#include "game/match/core_game_controller.h"
#include "game/spawning/collision_tracker.h"
#include "support/game_test.h"

namespace {

using devtools::SpawnTestLogData;
using devtools::TestController;
using game::SafeSpawnAlgorithm;
using testing::HasSubstr;
using testing::Not;

class SpawnTestTest : public test::GameTest {
protected:
    /// The harness held still, so that a test drives it by hand.
    TestController& Harness() {
        LaunchToMenu();
        // Starting the harness makes sure that Current exists; stopping it at once leaves the
        // object in place but idle.
        TestController::Run(true);
        TestController::Run(false);
        return *TestController::Current;
    }
    static std::vector<std::filesystem::path> Reports() {
        const std::filesystem::path folder = engine::Application::DataPath() / TestController::FilePath;
        std::vector<std::filesystem::path> files;
        // The folder may not exist before the first report, and the directory iterator would throw
        // on a missing one.
        if (!std::filesystem::exists(folder)) return files;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
        return files;
    }
};

TEST_F(SpawnTestTest, SessionsTryEachPlainSearchOnceAndEachSubgridSearchWithEverySetting) {
    TestController& harness = Harness();
    struct Session {
        SafeSpawnAlgorithm algorithm;
        float refresh;
        int grid;
    };
    std::vector<Session> sessions;
    // Each start applies the next settings and leaves a pending call that would begin the games.
    // The body notes the settings and clears that call, so no game is played. When the settings
    // run out nothing is pending, which ends the loop.
    for (harness.TryToStartNextTestSession(); harness.HasPendingCall(); harness.TryToStartNextTestSession()) {
        const game::CollisionTracker& tracker = *game::CollisionTracker::Current;
        sessions.push_back({harness.CurrentAlgorithm, tracker.RefreshTime, tracker.GridDivisionSize});
        harness.InvokeMethod(nullptr, 0);
    }

    // After the first session, which runs with the tracker's own settings: three plain searches, then 4 x 7 x 4.
    ASSERT_EQ(sessions.size(), 3u + 4 * 7 * 4);
    EXPECT_EQ(sessions[0].algorithm, SafeSpawnAlgorithm::EdgeRaycast);
    EXPECT_EQ(sessions[2].algorithm, SafeSpawnAlgorithm::SafestPoint);
    // The first sub-grid search steps through the grid sizes, then the next refresh time.
    EXPECT_EQ(sessions[3].algorithm, SafeSpawnAlgorithm::BasicSubgrid);
    EXPECT_EQ(sessions[4].grid, 75);
    EXPECT_EQ(sessions[7].refresh, 0.3f);
    EXPECT_EQ(sessions[7].grid, 50);
    // Each sub-grid search takes 7 refresh times x 4 grid sizes = 28 sessions, so the second one
    // begins at index 3 + 28 = 31.
    EXPECT_EQ(sessions[3 + 28].algorithm, SafeSpawnAlgorithm::SafestSubgrid);
    EXPECT_EQ(sessions.back().algorithm, SafeSpawnAlgorithm::SafestSubgridSafestPoint);
    EXPECT_EQ(sessions.back().refresh, 2.0f);
    EXPECT_EQ(sessions.back().grid, 100);
}

TEST_F(SpawnTestTest, AReportAveragesOverAFullSessionAndAddsTheOverheadOfSubgridSearches) {
    TestController& harness = Harness();
    harness.CurrentLog = "Algorithm: SafestPoint, Refresh: 0.5, Grid Size: 50\n";
    // Two games with 30 and 20 give an average of 0.5, not 25, because the sum of 50 is divided by
    // the 100 games of a full session. Fields left out here keep their defaults and are printed as
    // such.
    harness.SpawnTestLogEntries = {{.AliveTime = 30, .SpawnPosition = {400, 500, 0}}, {.AliveTime = 20}};
    harness.LogOverhead(0.25f);
    harness.LogOverhead(0.75f);

    const std::string plain = harness.GenerateLogs();
    EXPECT_EQ(plain,
              "Algorithm: SafestPoint, Refresh: 0.5, Grid Size: 50\n"
              "Execution Time: 0, Alive Time: 30, Spawn Position: (400.00, 500.00, 0.00), Fallback: False\n"
              "Execution Time: 0, Alive Time: 20, Spawn Position: (0.00, 0.00, 0.00), Fallback: False\n"
              "\n\nAverage Alive Time: 0.5\nAverage Execution Time: 0\nLeast Alive Time: 20");

    // The overhead logged above was left out of the first report, as that was for a plain search.
    // Its average does use the number of entries: (0.25 + 0.75) / 2 = 0.5.
    harness.AlgorithmIndex = TestController::FirstSubgridAlgorithm;
    EXPECT_THAT(harness.GenerateLogs(),
                HasSubstr("\n\nAverage Overhead: 0.5\nPeak Overhead: 0.75\nLowest Overhead: 0.25"));
    EXPECT_EQ(SpawnTestLogData::SampleLog().ToString(),
              "Execution Time: 0.5, Alive Time: 1, Spawn Position: (0.00, 0.00, 0.00), Fallback: False");
}

TEST_F(SpawnTestTest, TheLastSessionWritesItsReportAndSchedulesNothing) {
    TestController& harness = Harness();
    // All three indexes stand at their last value, so no combination is left to follow this
    // session.
    harness.RefreshTimeIndex = static_cast<int>(harness.RefreshTimeValues.size()) - 1;
    harness.GridSizeIndex = static_cast<int>(harness.GridSizeValues.size()) - 1;
    harness.AlgorithmIndex = static_cast<int>(harness.Algorithms.size()) - 1;
    harness.CurrentLog = "Algorithm: SafestSubgridSafestPoint, Refresh: 2, Grid Size: 100\n";
    harness.SpawnTestLogEntries = {{.AliveTime = 12}};
    // Clears whatever is pending, so that the check for a pending call further down speaks of
    // CompleteTestSession alone.
    harness.InvokeMethod(nullptr, 0);

    harness.CompleteTestSession();
    const std::vector<std::filesystem::path> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(engine::ReadFile(reports[0]).value_or(""), HasSubstr("Least Alive Time: 12"));
    EXPECT_FALSE(harness.HasPendingCall());
    EXPECT_TRUE(harness.SpawnTestLogEntries.empty());
}

// The game reports each test game's spawn and death, and the harness starts the next game by itself.
TEST_F(SpawnTestTest, TheMatchReportsEachSpawnAndDeathOfATestGame) {
    LaunchToMenu();
    Play("tap Play\nuntil state onTutorial");
    for (const char* page : {"onKillableReaperTutorial", "inGame"}) {
        for (int i = 0; i < 3; ++i) Play("frames 40\ntap Next");
        Play(fmt::format("until state {}", page));
    }
    TestController::Run(true);
    TestController& harness = *TestController::Current;
    harness.PerGameDelay = 1;
    harness.CurrentAlgorithm = SafeSpawnAlgorithm::SafestSubgrid;
    game::CollisionTracker::Current->Setup(0.5f, 50);
    ASSERT_FALSE(game::CollisionTracker::Current->Paused) << "a sub-grid search needs the tracker";
    // Replaces the call that Run(true) may have left, so the session starts with the search and
    // tracker settings made here and not with those of the harness.
    harness.InvokeMethod([&] { harness.StartTestSession(); }, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return harness.TestCount == 1; }, 5));
    ASSERT_TRUE(harness.CurrentLogData);
    EXPECT_EQ(harness.CurrentLogData->Algorithm, SafeSpawnAlgorithm::SafestSubgrid);
    EXPECT_NE(harness.CurrentLogData->SpawnPosition, Vec3(0));

    Play("keydown Left");
    // The entry is added when the snake dies, so the key is held until then, with 60 as the limit.
    ASSERT_TRUE(RunUntil([&] { return !harness.SpawnTestLogEntries.empty(); }, 60));
    Play("keyup Left");
    EXPECT_GT(harness.SpawnTestLogEntries[0].AliveTime, 0);
    EXPECT_GT(harness.OverheadLogCount, 0) << "the sub-grid search keeps the tracker running";
    EXPECT_TRUE(RunUntil([&] { return harness.TestCount == 2 && Probe("state") == "inGame"; }, 10));

    // Stopping in the middle of a session writes no report.
    TestController::Run(false);
    EXPECT_THAT(Reports(), testing::IsEmpty());
}

}  // namespace
