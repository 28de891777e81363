/*
 * Keeps the top list current by pulling rows from a data source, formatting them into reused
 * buffers and handing those to the view. Initialize supplies the source, formatter and colours,
 * while enabling starts the refresh loop; until a source is there, a refresh does nothing. A
 * change of state sets a new row count and refreshes at once, outside the loop's rhythm.
 */
#include "game/hud/in_game_leaderboard.h"

#include "analytics/checkpoints/progress_checkpoint_logging.h"
#include "app/config/shared_app_config.h"
#include "app/device/device_info.h"
#include "player/stats/global_game_metric_manager.h"

namespace game {
namespace {

constexpr float RefreshSeconds = 1;
constexpr float LowEndRefreshSeconds = 3;

}  // namespace

InGameLeaderboard::InGameLeaderboard()
    : _progressCheckpointLogging(std::make_unique<analytics::ProgressCheckpointLogging>()) {}

// Defined here because the header only declares ProgressCheckpointLogging, and unique_ptr needs
// the complete type to delete it.
InGameLeaderboard::~InGameLeaderboard() = default;

void InGameLeaderboard::Initialize(InitParams initParams) {
    _datasource = std::move(initParams.Datasource);
    _formatter = std::move(initParams.Formatter);
    _colorSettings = std::move(initParams.ColorSettings);
    _colorSettings->InitDefaultColors();
    _stateController->Initialize(*this);
    _view->InitView({_backgroundSpriteProvider->ProvideForGameType(_datasource->GameType()), PANEL_Y_POS, _panelScale});
}

void InGameLeaderboard::OnEnable() {
    using app::SharedAppConfig;
    _visibleCount = SharedAppConfig::Tuning().TopListPlayerCount;
    _alwaysIncludePlayer =
        SharedAppConfig::IsGameUIFeatureOn(app::GameUIEnableFeatureConstants::AlwaysIncludePlayerInInGameLeaderboard);
    _progressCheckpointLogging->Init(
        SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::LogProgressCheckpointComplete));
    StartRoutine(KeepRefreshing());
}

void InGameLeaderboard::OnLeaderboardStateChanged(const InGameLeaderboardState& state) {
    _visibleCount = state.VisibleCount();
    Refresh();
}

Routine InGameLeaderboard::KeepRefreshing() {
    co_await engine::NextFrame();
    // Chosen once per enabling: low-end devices refresh every three seconds instead of every
    // second.
    const float interval = app::RamHelper::IsLowEndDevice() ? LowEndRefreshSeconds : RefreshSeconds;
    while (true) {
        Refresh();
        co_await engine::Seconds(interval);
    }
}

void InGameLeaderboard::Refresh() {
    if (_visibleCount <= 0 || !_datasource) return;
    const auto items = _datasource->LeaderboardItems(_visibleCount, _alwaysIncludePlayer);
    // An empty list leaves the last rows on display and skips the statistics as well.
    if (items.empty()) return;

    _formatter->FormatItems(items, *_colorSettings, _shown.FormattedNames, _shown.FormattedScores, _shown.CrownColor);
    const int rank = _datasource->PlayerRank();
    _progressCheckpointLogging->CacheProgressCheckpoint(rank);
    // A negative rank is kept out of the metric, though the checkpoint logging above still
    // receives it.
    if (rank >= 0) player::GlobalGameMetricManager::Instance->UpdateMetric(player::MetricType::TopPosition, rank, true);
    _view->UpdateView(_shown);
}

void InGameLeaderboard::ResetProgressCheckpointLogging() {
    _progressCheckpointLogging->Reset();
}

void InGameLeaderboard::LogProgressCheckpointsReached() {
    _progressCheckpointLogging->LogProgressCheckpointsReached();
}

}  // namespace game
