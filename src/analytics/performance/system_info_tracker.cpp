/*
 * Averages frame rate and heap use over one game. The start event clears the counters, Update then
 * feeds them while the match is in the inGame state, and the two getters divide the sums when
 * asked. Observing lasts from OnEnable to OnDisable.
 */
#include "analytics/performance/system_info_tracker.h"

#include "engine/app/system_info.h"
#include "engine/base/clock.h"
#include "game/match/core_game_controller.h"
#include "game/match/match_events.h"

namespace analytics {

using app::GlobalObserver;
using engine::Time;

float SystemInfoTracker::GetAverageFPS() const {
    const float elapsed = Time::UnscaledNow() - _gameStartTime;
    // Frames count only in the inGame state while the clock runs on in others: 1800 frames in 60
    // seconds give 30.
    return elapsed > 0 ? static_cast<float>(_frameCount) / elapsed : 0;
}

std::string SystemInfoTracker::GetAverageRam() const {
    return fmt::format("{:.2f}", _ramUpdateCount > 0 ? _totalRamMb / static_cast<float>(_ramUpdateCount) : 0);
}

void SystemInfoTracker::Awake() {
    Current = this;
}

void SystemInfoTracker::OnEnable() {
    GlobalObserver::AddObserver<game::OnGameStartEvent>(this, &SystemInfoTracker::OnGameDidStart);
}

void SystemInfoTracker::OnDisable() {
    GlobalObserver::RemoveObserver<game::OnGameStartEvent>(this, &SystemInfoTracker::OnGameDidStart);
}

void SystemInfoTracker::Update() {
    constexpr float BytesPerMb = 1e6f;
    if (!game::CoreGameController::IsInState(game::gameState::inGame)) return;
    // With 60, frames 60, 120 and so on are sampled. The lower bound of 1 prevents a remainder by
    // zero.
    if (++_frameCount % std::max(_framesInterval, 1) != 0) return;
    _totalRamMb += static_cast<float>(engine::SystemInfo::HeapMemory()) / BytesPerMb;
    ++_ramUpdateCount;
}

void SystemInfoTracker::OnGameDidStart(const game::OnGameStartEvent& /*event*/) {
    _frameCount = 0;
    _gameStartTime = Time::UnscaledNow();
    _totalRamMb = 0;
    _ramUpdateCount = 0;
}

}  // namespace analytics
