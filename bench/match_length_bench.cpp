// How long a match can last: the figure that the event boards' grace for late scores rests on. A match has no clock
// of its own and ends with the player's last death, so its length is how long a player can stay alive, with the one
// revive an event match allows. The player here is a careful one: every frame it looks along a ring of headings
// through the arena's own collision board, as far as it travels in three seconds, keeps clear of the heads of the
// other snakes and the boss, and takes the heading with the most room, roaming towards random places when several are
// clear. It never boosts, which costs length and gains no time.
//
//     wrigglehall-bench --benchmark_filter=Match/lifetimes --benchmark_repetitions=1

#include <algorithm>
#include <filesystem>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/assets/resources.h"
#include "engine/base/random.h"
#include "game/board/collision_system.h"
#include "game/boss/boss_snake_controller.h"
#include "game/boss/boss_spawn_manager.h"
#include "game/match/core_game_controller.h"
#include "game/snake/player_snake_controller.h"
#include "game/spawning/player_spawn_manager.h"
#include "main/game.h"
#include "player/profile/local_user.h"

namespace {

using game::CoreGameController;

constexpr int FramesPerSecond = 60;
/// A life still going after this long is cut off and counted at it: far past anything the grace could be given.
constexpr int LongestLifeSeconds = 30 * 60;
constexpr int Headings = 36;
/// How far ahead a heading is looked along, in arena units: three seconds at the normal speed.
constexpr int LookAhead = 150;
/// Another snake's head this near is steered away from, the more the nearer.
constexpr float HeadRoom = 80;

/// Steers the player's snake to the heading with the most room, and among the clear ones to the one nearest its goal.
class CarefulPlayer {
public:
    void Steer(game::SnakeController& snake) {
        const Vec2 head = snake.HeadPosition();
        if (glm::distance(head, _goal) < 40) _goal = RandomPlace();
        const Vec2 toGoal = engine::Normalized(_goal - head);
        const auto& board = game::collisionSystem::current;
        const std::vector<Vec2> heads = OtherHeads(snake);
        Vec2 best = snake.Direction();
        float bestScore = -1;
        for (int i = 0; i < Headings; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / Headings;
            const Vec2 heading(std::cos(angle), std::sin(angle));
            // From just ahead of the head, where the snake's own neck no longer lies.
            const Vec2 start = head + heading * (snake.Size() * 2.5f);
            const int room = board->Raycast(start, heading, snake.SnakeID, LookAhead, false);
            float score = static_cast<float>(room);
            if (room >= LookAhead) score += 20 * glm::dot(heading, toGoal) + 5 * glm::dot(heading, snake.Direction());
            for (const Vec2& other : heads) {
                const Vec2 away = other - head;
                const float distance = glm::length(away);
                if (distance < HeadRoom && distance > 0) {
                    score -=
                        2 * LookAhead * std::max(0.f, glm::dot(heading, away / distance)) * (1 - distance / HeadRoom);
                }
            }
            if (score > bestScore) {
                bestScore = score;
                best = heading;
            }
        }
        snake.SetDirection(best);
    }

private:
    static std::vector<Vec2> OtherHeads(const game::SnakeController& snake) {
        std::vector<Vec2> heads;
        for (const auto& other : game::PlayerSpawnManager::Current->playerList) {
            if (other && other.Get() != &snake && other->IsAlive()) heads.push_back(other->HeadPosition());
        }
        const auto& bosses = game::BossSpawnManager::Current;
        if (bosses && bosses->BossSnake && bosses->BossSnake->IsAlive())
            heads.push_back(bosses->BossSnake->HeadPosition());
        return heads;
    }
    static Vec2 RandomPlace() { return {engine::Random::Range(150.f, 850.f), engine::Random::Range(150.f, 850.f)}; }

    Vec2 _goal = RandomPlace();
};

/// Seconds from the start of a match to the player's death, in a game of that seed.
double Lifetime(std::uint64_t seed) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / fmt::format("wrigglehall-lifetimes-{}-{}", getpid(), seed);
    double seconds = 0;
    {
        wrigglehall::Game game(wrigglehall::Options{.engine = {.assetsPath = engine::Resources::FindShipped(),
                                                               .dataPath = data,
                                                               .headless = true,
                                                               .virtualTime = true,
                                                               .seed = seed}});
        game.Engine().Launch();
        const Ref<CoreGameController>& match = CoreGameController::current;
        for (int frame = 0; !match || match->state() != game::gameState::onEndMenu; ++frame) {
            if (frame == 60 * FramesPerSecond) throw std::runtime_error("the game did not reach its menu");
            game.Engine().RunFrame();
        }
        player::LocalUser::SetHasCompletedTutorial(true);
        player::LocalUser::SetHasShownKillableReaperTutorial(true);
        match->StartGame(game::GameType::Normal);
        CarefulPlayer careful;
        int frames = 0;
        for (; frames < LongestLifeSeconds * FramesPerSecond; ++frames) {
            game::PlayerSnakeController* snake = match->player.Get();
            if (!snake || !snake->IsAlive()) break;
            careful.Steer(*snake);
            game.Engine().RunFrame();
        }
        seconds = static_cast<double>(frames) / FramesPerSecond;
        game.Engine().Close();
    }
    std::filesystem::remove_all(data);
    return seconds;
}

/// One match a seed. `longest_s` is the longest life, `match_s` the longest match it allows: two such lives, the
/// second after the one revive.
void Lifetimes(benchmark::State& state) {
    const auto seeds = static_cast<std::uint64_t>(state.range(0));
    std::vector<double> lives;
    for ([[maybe_unused]] auto iteration : state) {
        lives.clear();
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) lives.push_back(Lifetime(seed));
    }
    std::ranges::sort(lives);
    state.counters["median_s"] = lives[lives.size() / 2];
    state.counters["longest_s"] = lives.back();
    state.counters["match_s"] = 2 * lives.back();
    state.counters["capped"] = static_cast<double>(std::ranges::count(lives, double{LongestLifeSeconds}));
}

BENCHMARK(Lifetimes)->Name("Match/lifetimes")->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
