/*
 * Makes the skin code's classes known to the engine's registry through one call, RegisterClasses.
 * They go in by group: assets and features, the managers behind packs, unlocks and rewards, the
 * menu, the daily challenge with the quest system, and the quest displays. The include list
 * supplies full definitions, also of types that a skin header only forward-declares, such as the
 * buttons and scroll views the menu refers to.
 */
#include "skins/module.h"

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "game/hud/count_down.h"
#include "game/hud/in_game_text.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_feature.h"
#include "skins/challenge/daily_skin_challenge_manager.h"
#include "skins/menu/skin_shard.h"
#include "skins/menu/ui_skin_details.h"
#include "skins/menu/ui_skin_item_manager.h"
#include "skins/menu/ui_skin_menu.h"
#include "skins/packs/skin_pack_feature.h"
#include "skins/packs/skin_pack_manager.h"
#include "skins/quests/skin_quest_in_game_task_text_controller.h"
#include "skins/quests/skin_quest_system.h"
#include "skins/quests/skin_quest_ui.h"
#include "skins/rewards/skin_reward_manager.h"
#include "skins/unlocks/daily_games_metric_observer.h"
#include "skins/unlocks/unlock_condition_controller.h"
#include "skins/unlocks/unlock_condition_feature.h"
#include "ui/menus/banners/daily_skin_challenge_in_game_image.h"
#include "ui/menus/preview/player_model.h"
#include "ui/menus/preview/ui_skin_category_menu_item.h"
#include "ui/shell/popups/localized_native_popup.h"
#include "ui/widgets/animation/canvas_fade_transition.h"

namespace skins {

// RemoteSkinPack and RemoteSkinAsset are not in these lists: they derive from no engine class and
// are created in code, a pack through Clone, for example.
void RegisterClasses() {
    engine::Registry::Add<ScriptableSkinAsset, LocalSkinPack, SkinFeature, SkinPackFeature, UnlockConditionFeature>();
    engine::Registry::Add<SkinPackManager, UnlockConditionController, SkinController, DailyGamesMetricObserver,
                          SkinRewardManager>();
    engine::Registry::Add<UISkinItem, UISkinItemPool, UISkinItemManager, UISkinDetails, UISkinMenu, SkinShard>();
    engine::Registry::Add<DailySkinChallengeManager, DailySkinChallengeTaskLine, SkinQuestSystem>();
    engine::Registry::Add<SkinQuestInGameTaskTextController, SkinQuestUI, SkinQuestCountdownUI,
                          SkinQuestNotifications>();
}

}  // namespace skins
