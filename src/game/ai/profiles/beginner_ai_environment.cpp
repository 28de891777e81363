#include "game/ai/profiles/beginner_ai_environment.h"

#include "player/profile/local_user.h"
#include "player/stats/global_game_metric_manager.h"

namespace game {
namespace {

using player::LocalUser;

/// All zero before the statistics exist: the profiles start with the app, ahead of the main scene.
player::MetricValue Statistic(player::MetricType type) {
    player::GlobalGameMetricManager* statistics = player::GlobalGameMetricManager::Instance;
    return statistics ? statistics->GetMetricValue(type) : player::MetricValue();
}

}  // namespace

void BeginnerAiEnvironment::UpdateConfig(bool featureEnabled, const app::BeginnerAIConfig& config) {
    _featureEnabled = featureEnabled;
    _config = config;
}

bool BeginnerAiEnvironment::ShouldDisable() const {
    return !LocalUser::IsBeginner() || ExceededGamesThreshold() || HasExceededAverageScoreThreshold();
}

bool BeginnerAiEnvironment::ExceededGamesThreshold() const {
    return Statistic(player::MetricType::GamesAI).Total > _config.DisableBeginnerAIEnvironmentAfterXGames;
}

bool BeginnerAiEnvironment::HasExceededAverageScoreThreshold() const {
    return LocalUser::AverageBeginnerScore() > _config.DisableBeginnerAIEnvironmentAfterAverageScore;
}

void BeginnerAiEnvironment::UpdateEnvironment() const {
    if (!Enabled()) return;
    LocalUser::Update([this] {
        LocalUser::AddBeginnerScore(Statistic(player::MetricType::Score).Last,
                                    _config.BeginnerAIEnvironmentEvaluationPeriodGameCount);
        LocalUser::SetIsBeginner(!ShouldDisable());
    });
}

}  // namespace game
