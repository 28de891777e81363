/*
 * Enters the player module's components and shared objects in the engine's registry with a single
 * call.
 */
#include "player/module.h"

#include "engine/scene/registry.h"
#include "player/cloud/cloud_save_manager.h"
#include "player/cloud/cloud_save_requests.h"
#include "player/credits/redeem_credits_manager.h"
#include "player/credits/redeem_credits_popup_manager.h"
#include "player/pending/pending_game_end_metrics.h"
#include "player/profile/local_user_feature.h"
#include "player/settings/global_game_settings.h"
#include "player/stats/global_game_metric_manager.h"
#include "player/stats/global_stat_controller.h"
#include "ui/shell/popups/localized_native_popup.h"

namespace player {

void RegisterClasses() {
    // A new component or asset object of this module has to be added here to be found through the
    // registry; helpers made up of static methods, such as PendingGameEndMetrics, have no place in
    // it.
    engine::Registry::Add<LocalUserFeature, GlobalGameMetricManager, GlobalStatController, GlobalGameSettings,
                          PendingGameEndMetricList, CloudSaveManager, CloudSaveServices, RedeemCreditsManager,
                          RedeemCreditsPopupManager>();
}

}  // namespace player
