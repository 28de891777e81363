/*
 * Sorts each eaten pellet into one of four running counts, and for a roaming pellet also pushes
 * the live event's progress forward. UpdatePelletCount is the way in, and the counts keep growing
 * until Reset zeroes them. The limit for AI snakes at the end stands apart: it reads its own
 * count, which Reset leaves alone.
 */
#include "game/pellets/pellet_trackers.h"

#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/popups/live_event_popups.h"
#include "player/stats/global_game_metric_manager.h"
#include "skins/unlocks/unlock_condition_tracker.h"

namespace game {
namespace {

using app::SharedAppConfig;

// False in one case: multiple events are on and the tuning does not share the progress.
bool DoesLeaderboardProgressCount() {
    return SharedAppConfig::Tuning().ShareProgressLeaderboardToNormalEvent ||
           !SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::MultipleEventsEnabled);
}

void AdvanceRoamingPelletTasks() {
    const GameType type = CoreGameController::current->GameType();
    const liveevents::SnakeLiveEvent* event = CoreGameController::LiveEventWithGameType(type);
    // Without an event for this game type nothing advances, though the pellet has already been
    // counted.
    if (!event || (type == GameType::Leaderboard && !DoesLeaderboardProgressCount())) return;
    player::GlobalGameMetricManager::Instance->IncrementMetric(player::MetricType::EventRoamingPelletsCollected,
                                                               {.currentStep = type == GameType::Event});
    skins::UnlockConditionTracker::OnEventRoamingPelletIncrease();

    const skins::SkinPtr prize = event->ActiveSkin();
    liveevents::LiveEventInGameTask* task = liveevents::LiveEventInGameTask::Current;
    if (task && prize && skins::UnlockCondition::IsRoamingPelletCondition(prize->UnlockType())) task->UpdateTaskText();
}

}  // namespace

void PelletTracker::UpdatePelletCount(EatableObjectType type) {
    if (type == EatableObjectType::EventRoaming) {
        ++EventRoamingPelletCount;
        AdvanceRoamingPelletTasks();
    } else if (IsSuperPellet(type)) {
        ++SuperPelletCount;
    } else {
        // The conditional yields the counter itself, not a copy, so the increment lands on it.
        ++(CoreGameController::IsCurrentGameTypeLiveEvent() ? EventPelletCount : NormalPelletCount);
    }
}

void PelletTracker::Reset() {
    NormalPelletCount = SuperPelletCount = EventPelletCount = EventRoamingPelletCount = 0;
}

bool EventRoamingPelletTracker::IsEventRoamingPelletAvailableForAI() {
    // With a maximum of 2, counts of 0 and 1 leave room and 2 does not.
    return _count < SharedAppConfig::Tuning().EventRoamingPelletForAIMaxCount;
}

}  // namespace game
