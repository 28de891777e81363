/*
 * Fills the table through which the developer menu's items reach game code. Each entry ties a
 * class name and a method name to a callable: Bind wraps calls, BindGetter wraps reads of current
 * state, and BindEnum wraps a call whose integer argument is picked from a list of names. One loop
 * at the end hands every entry to StaticMethods. The small functions at the top adapt calls that
 * need a cast, a check for an instance or a fixed argument.
 */
#include "devtools/menu/menu_methods.h"

#include <string>
#include <utility>
#include <vector>

#include "devtools/cheats/ai_spawning_statistics.h"
#include "devtools/cheats/new_cheat_manager.h"
#include "devtools/diagnostics/diagnostics.h"
#include "devtools/harness/spawn_test_controller.h"
#include "devtools/menu/debug_items.h"
#include "devtools/sync/sync_config_debug_menu.h"
#include "engagement/notifications/local_notification_action.h"
#include "engagement/notifications/notification_controller.h"
#include "engagement/toasts/toast.h"
#include "ui/menus/banners/random_skin_manager.h"

namespace devtools {
namespace {

// The cast checks nothing, so a number outside the enumeration would pass through as it is. The
// numbers on offer come from the name list given to BindEnum below, which must therefore stay in
// step with AiProfileId.
void SetAutopilot(int profileId) {
    AutoControlCheats::SetAiProfileForPlayer(static_cast<AutoControlCheats::AiProfileId>(profileId));
}

// Works on whichever controller is current when the item is used, not when it is registered. With
// no controller the item does nothing.
void ShowNotificationsPrompt() {
    if (engagement::NotificationController::Current) {
        engagement::NotificationController::Current->ShowEnableNotificationsPopup(true);
    }
}

// Gives Bind a function of exactly one string, so that the table can supply a default text for it.
void ShowToast(const std::string& message) {
    engagement::Toast::QueueShort(message);
}

}  // namespace

void RegisterMenuMethods() {
    using Methods = std::vector<std::pair<std::string, StaticMethod>>;
    // The names are lookup keys and need not match the function bound to them:
    // "ShowEnableNotificationsPopup" runs ShowNotificationsPrompt. Renaming a C++ function leaves
    // the items working, while changing a key cuts off the items that name it.
    const std::pair<std::string, Methods> classes[] = {
        {"RandomSkinManager",
         {{"ForceToSkinId", Bind(&ui::RandomSkinManager::ForceToSkinId)},
          {"ForceRandomizeSkin", Bind(&ui::RandomSkinManager::ForceRandomizeSkin)}}},
        {"NewCheatManager",
         {{"SetInvincible", Bind(&NewCheatManager::SetInvincible)},
          {"SetSpectatorMode", Bind(&NewCheatManager::SetSpectatorMode)},
          {"SetHiddenUI", Bind(&NewCheatManager::SetHiddenUI)},
          {"Invincible", BindGetter(&NewCheatManager::Invincible)},
          {"SpectatorMode", BindGetter(&NewCheatManager::SpectatorMode)},
          {"HiddenUI", BindGetter(&NewCheatManager::HiddenUI)}}},
        {"AutoControlCheats",
         {{"SetAiProfileForPlayer", BindEnum(&SetAutopilot,
                                             {{"None", -1},
                                              {"Default", 0},
                                              {"Easy", 1},
                                              {"Normal", 2},
                                              {"Coward", 3},
                                              {"Boss", 4},
                                              {"Challenger", 5}},
                                             -1)}}},
        {"LocalNotificationScheduler",
         {{"ScheduleActiveLiveEventNotifications",
           Bind(&engagement::LocalNotificationScheduler::ScheduleActiveLiveEventNotifications)},
          {"ScheduleLocalNotifications", Bind(&engagement::LocalNotificationScheduler::ScheduleLocalNotifications)}}},
        {"NotificationController", {{"ShowEnableNotificationsPopup", Bind(&ShowNotificationsPrompt)}}},
        {"Toast", {{"QueueShort", Bind(&ShowToast, std::string("Hello from the developer menu"))}}},
        {"AiSpawningStatisticsPanel",
         {{"Show", Bind(&AiSpawningStatisticsPanel::Show)},
          {"IsShown", BindGetter(&AiSpawningStatisticsPanel::IsShown)}}},
        {"Statman", {{"Show", Bind(&Statman::Show)}, {"IsShown", BindGetter(&Statman::IsShown)}}},
        {"TestController",
         {{"Run", Bind(&TestController::Run)}, {"IsRunning", BindGetter(&TestController::IsRunning)}}},
        {"ExtraDebugInfoView", {{"Open", Bind(&ExtraDebugInfoView::Open)}}},
        {"RedeemCreditsCheatPopup", {{"Open", Bind(&RedeemCreditsCheatPopup::Open)}}},
        {"SyncConfigDebugMenu", {{"Open", Bind(&SyncConfigDebugMenu::Open)}}},
    };
    // Flattens the table: the "Statman" row, for example, becomes two calls, one for Show and one
    // for IsShown.
    for (const auto& [className, methods] : classes) {
        for (const auto& [methodName, method] : methods) StaticMethods::Add(className, methodName, method);
    }
}

}  // namespace devtools
