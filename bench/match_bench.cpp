#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/assets/resources.h"
#include "engine/base/random.h"
#include "engine/base/threads.h"
#include "game/boosts/snake_boost_controller.h"
#include "game/match/core_game_controller.h"
#include "game/snake/player_snake_controller.h"
#include "game/spawning/player_spawn_manager.h"
#include "main/game.h"
#include "main/script_driver.h"
#include "player/profile/local_user.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

namespace {

using game::CoreGameController;
using game::PlayerSpawnManager;

constexpr int FramesPerMinute = 3600;
constexpr int GiantCount = 31;
constexpr int GiantLength = 10'000;

Vec2 RandomPlace() {
    return {engine::Random::Range(60.f, 940.f), engine::Random::Range(60.f, 940.f)};
}

/// Leads a snake from one random place to the next.
class Tour {
public:
    void Steer(game::SnakeController& snake) {
        if (glm::distance(snake.HeadPosition(), _goal) < 30) _goal = RandomPlace();
        snake.SetDirection(_goal - snake.HeadPosition());
    }

private:
    Vec2 _goal = RandomPlace();
};

/// A snake of full size that survives every collision, so that 31 of them fit into the arena. It never skips a frame.
class Giant : public game::SnakeController, public game::IPelletConsumer {
public:
    int parts = 0;

    void Setup(int initialLength) override {
        HeadTransform = &engine::SceneObject::Create("Head", &Owner());
        FramesToSkip = 0;
        SetSkin(1, false);
        Reset();
        SnakeID = PlayerSpawnManager::Current->UniqueIDForSnake();
        SetLength(initialLength);
        Spawn(GetSpawnPoint());
    }
    bool IsInvincible() const override { return true; }
    int MaxBodyPart() const override { return parts - 1; }
    void Digest(int pelletValue, game::EatableObjectType /*type*/) override { AddLength(pelletValue); }

private:
    Vec2 GetSpawnPoint() override { return RandomPlace(); }
    void OnUpdate(float deltaTime) override {
        _tour.Steer(*this);
        SnakeController::OnUpdate(deltaTime);
        _eat.EatableObjectRadar();
        _eat.EatableCheck(deltaTime);
    }

    Tour _tour;
    game::SnakeEatController _eat{*this, *this};
};

/// Under callgrind, with WRIGGLEHALL_FRAME_COUNTS set, each measured frame is counted on its own: bench/frames.py.
class FrameCounts {
public:
    void Begin() const {
#ifdef CALLGRIND_ZERO_STATS
        if (_isOn) CALLGRIND_ZERO_STATS;
#endif
    }
    void End() const {
#ifdef CALLGRIND_DUMP_STATS
        if (_isOn) CALLGRIND_DUMP_STATS;
#endif
    }

private:
    bool _isOn = std::getenv("WRIGGLEHALL_FRAME_COUNTS") != nullptr;
};

double ResidentMegabytes() {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The whole game without drawing, in a match whose player roams about and cannot be killed.
class RunningMatch {
public:
    RunningMatch() {
        _game.emplace(wrigglehall::Options{.engine = {.assetsPath = engine::Resources::FindShipped(),
                                                      .dataPath = _data,
                                                      .headless = true,
                                                      .virtualTime = true,
                                                      .seed = 1}});
        _game->Engine().Launch();
        const Ref<CoreGameController>& match = CoreGameController::current;
        for (int frame = 0; !match || match->state() != game::gameState::onEndMenu; ++frame) {
            if (frame == FramesPerMinute) throw std::runtime_error("the game did not reach its menu");
            _game->Engine().RunFrame();
        }
        player::LocalUser::SetHasCompletedTutorial(true);
        player::LocalUser::SetHasShownKillableReaperTutorial(true);
        match->StartGame(game::GameType::Normal);
        match->player->Boost->ActivateInvincibility(1e6f, false);
        _tour.emplace();
    }
    ~RunningMatch() {
        _game->Engine().Close();
        _game.reset();
        std::filesystem::remove_all(_data);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            _tour->Steer(*CoreGameController::current->player);
            _game->Engine().RunFrame();
        }
    }

    wrigglehall::Game& Game() { return *_game; }

    static double ThreadMilliseconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    /// One frame an iteration, by this thread's own clock, which other programs' work does not advance. Each
    /// repetition plays the same seeded frames, so the fastest that a frame has taken in any of them is what its own
    /// work costs, while the machine's hitches land on other frames each time: `worst_work_ms` is the slowest frame
    /// by that measure, over the repetitions so far, and `worst_ms` the slowest as this repetition timed it.
    void Measure(benchmark::State& state, const std::string& minute) {
        static std::map<std::string, std::vector<double>> fastestByMinute;
        std::vector<double>& fastest = fastestByMinute[minute];
        fastest.resize(static_cast<std::size_t>(state.max_iterations), std::numeric_limits<double>::infinity());
        const FrameCounts counts;
        std::size_t frame = 0;
        double worst = 0;
        int slowFrames = 0;
        for ([[maybe_unused]] auto iteration : state) {
            // On virtual time a frame would first wait for the disk, which a frame of real play never does.
            engine::ThreadPool::WaitUntilIdle();
            const double start = ThreadMilliseconds();
            counts.Begin();
            Run(1);
            counts.End();
            const double milliseconds = ThreadMilliseconds() - start;
            state.SetIterationTime(milliseconds / 1e3);
            worst = std::max(worst, milliseconds);
            fastest[frame] = std::min(fastest[frame], milliseconds);
            ++frame;
            slowFrames += milliseconds > 2;
        }
        state.counters["over_2ms"] = slowFrames;
        if (!CoreGameController::current->player->IsAlive()) state.SkipWithError("the player died");
        state.counters["worst_ms"] = worst;
        state.counters["worst_work_ms"] = *std::ranges::max_element(fastest);
        state.counters["resident_MB"] = ResidentMegabytes();
    }

private:
    std::filesystem::path _data =
        std::filesystem::temp_directory_path() / ("wrigglehall-bench-" + std::to_string(getpid()));
    std::optional<wrigglehall::Game> _game;
    std::optional<Tour> _tour;
};

void Typical(benchmark::State& state) {
    RunningMatch match;
    match.Run(3 * FramesPerMinute);
    match.Measure(state, "typical");
}

void Giants(benchmark::State& state, int parts) {
    RunningMatch match;
    PlayerSpawnManager::Current->DespawnAllAIPlayers();
    for (int i = 0; i < GiantCount; ++i) {
        Giant& giant = engine::SceneObject::Create("Giant").AddComponent<Giant>();
        giant.parts = parts;
        giant.Setup(GiantLength);
    }
    // A part leaves the spawn point every 11.5 frames.
    match.Run(12 * parts);
    match.Measure(state, "giants of " + std::to_string(parts));
}

/// The script driver's dump in a match, against which `Match/typical` is a frame.
void Dump(benchmark::State& state) {
    RunningMatch match;
    match.Run(60);
    std::ostringstream output;
    wrigglehall::ScriptDriver driver(match.Game().Engine(), output);
    for ([[maybe_unused]] auto iteration : state) {
        const double start = RunningMatch::ThreadMilliseconds();
        driver.RunCommand("dump");
        state.SetIterationTime((RunningMatch::ThreadMilliseconds() - start) / 1e3);
        output.str({});
    }
}

void OneMinute(benchmark::internal::Benchmark* run) {
    run->Iterations(FramesPerMinute)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(Typical)->Name("Match/typical")->Apply(OneMinute);
BENCHMARK(Dump)->Name("Script/dump")->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Giants, full, 1000)->Name("Match/giant")->Apply(OneMinute);
BENCHMARK_CAPTURE(Giants, half, 500)->Name("Match/giant_half")->Apply(OneMinute);
BENCHMARK_CAPTURE(Giants, quarter, 250)->Name("Match/giant_quarter")->Apply(OneMinute);

}  // namespace
