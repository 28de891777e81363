/*
 * Decides after each match whether the player keeps the easier opponents, from the number of games
 * played and the average of recent scores. UpdateConfig supplies the switch and both limits, so it
 * has to run before UpdateEnvironment, which otherwise returns at once.
 */
#include "game/ai/profiles/beginner_ai_environment.h"

#include "player/profile/local_user.h"
#include "player/stats/global_game_metric_manager.h"

namespace game {
namespace {

using player::LocalUser;

}  // namespace

void BeginnerAiEnvironment::UpdateConfig(bool featureEnabled, const app::BeginnerAIConfig& config) {
    _featureEnabled = featureEnabled;
    _config = config;
}

bool BeginnerAiEnvironment::ShouldDisable() const {
    return !LocalUser::IsBeginner() || ExceededGamesThreshold() || HasExceededAverageScoreThreshold();
}

bool BeginnerAiEnvironment::ExceededGamesThreshold() const {
    // The limit itself still passes: with a limit of 10, ten games keep the environment and the
    // eleventh ends it.
    return player::GlobalGameMetricManager::ValueOf(player::MetricType::GamesAI).Total >
           _config.DisableBeginnerAIEnvironmentAfterXGames;
}

bool BeginnerAiEnvironment::HasExceededAverageScoreThreshold() const {
    return LocalUser::AverageBeginnerScore() > _config.DisableBeginnerAIEnvironmentAfterAverageScore;
}

void BeginnerAiEnvironment::UpdateEnvironment() const {
    if (!Enabled()) return;
    LocalUser::Update([this] {
        LocalUser::AddBeginnerScore(player::GlobalGameMetricManager::ValueOf(player::MetricType::Score).Last,
                                    _config.BeginnerAIEnvironmentEvaluationPeriodGameCount);
        // This follows the adding of the score because ShouldDisable reads the average.
        LocalUser::SetIsBeginner(!ShouldDisable());
    });
}

}  // namespace game
