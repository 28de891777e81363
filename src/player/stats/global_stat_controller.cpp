/*
 * Pushes each listed statistic's numbers from the metric manager to the UI manager, both of which
 * must already exist.
 */
#include "player/stats/global_stat_controller.h"

#include "player/stats/global_game_metric_manager.h"
#include "ui/shell/ui_manager.h"

namespace player {

void GlobalStatController::UpdateStats() const {
    for (const auto [type] : GameStats) {
        ui::UImanager::current->UpdateStatText(type, GlobalGameMetricManager::Instance->GetMetricValue(type));
    }
}

}  // namespace player
