#include "devtools/menu/menu_methods.h"

#include "devtools/cheats/ai_spawning_statistics.h"
#include "devtools/cheats/new_cheat_manager.h"
#include "devtools/diagnostics/diagnostics.h"
#include "devtools/menu/debug_items.h"
#include "devtools/sync/sync_config_debug_menu.h"
#include "engagement/notifications/local_notification_action.h"
#include "engagement/notifications/notification_controller.h"
#include "engagement/toasts/toast.h"
#include "ui/menus/banners/random_skin_manager.h"

namespace devtools {
namespace {

void SetAutopilot(int profileId) {
    AutoControlCheats::SetAiProfileForPlayer(static_cast<AutoControlCheats::AiProfileId>(profileId));
}

void ShowNotificationsPrompt() {
    if (engagement::NotificationController::Current) {
        engagement::NotificationController::Current->ShowEnableNotificationsPopup(true);
    }
}

void ShowToast(const std::string& message) {
    engagement::Toast::QueueShort(message);
}

}  // namespace

void RegisterMenuMethods() {
    StaticMethods::Add("RandomSkinManager", "ForceToSkinId", Bind(&ui::RandomSkinManager::ForceToSkinId));
    StaticMethods::Add("RandomSkinManager", "ForceRandomizeSkin", Bind(&ui::RandomSkinManager::ForceRandomizeSkin));

    StaticMethods::Add("NewCheatManager", "SetInvincible", Bind(&NewCheatManager::SetInvincible));
    StaticMethods::Add("NewCheatManager", "SetSpectatorMode", Bind(&NewCheatManager::SetSpectatorMode));
    StaticMethods::Add("NewCheatManager", "SetHiddenUI", Bind(&NewCheatManager::SetHiddenUI));
    StaticMethods::Add("NewCheatManager", "Invincible", BindGetter(&NewCheatManager::Invincible));
    StaticMethods::Add("NewCheatManager", "SpectatorMode", BindGetter(&NewCheatManager::SpectatorMode));
    StaticMethods::Add("NewCheatManager", "HiddenUI", BindGetter(&NewCheatManager::HiddenUI));
    StaticMethods::Add(
        "AutoControlCheats", "SetAiProfileForPlayer",
        BindEnum(
            &SetAutopilot,
            {{"None", -1}, {"Default", 0}, {"Easy", 1}, {"Normal", 2}, {"Coward", 3}, {"Boss", 4}, {"Challenger", 5}},
            -1));

    StaticMethods::Add("LocalNotificationScheduler", "ScheduleActiveLiveEventNotifications",
                       Bind(&engagement::LocalNotificationScheduler::ScheduleActiveLiveEventNotifications));
    StaticMethods::Add("LocalNotificationScheduler", "ScheduleLocalNotifications",
                       Bind(&engagement::LocalNotificationScheduler::ScheduleLocalNotifications));
    StaticMethods::Add("NotificationController", "ShowEnableNotificationsPopup", Bind(&ShowNotificationsPrompt));
    StaticMethods::Add("Toast", "QueueShort", Bind(&ShowToast, std::string("Hello from the developer menu")));

    StaticMethods::Add("AiSpawningStatisticsPanel", "Show", Bind(&AiSpawningStatisticsPanel::Show));
    StaticMethods::Add("AiSpawningStatisticsPanel", "IsShown", BindGetter(&AiSpawningStatisticsPanel::IsShown));
    StaticMethods::Add("Statman", "Show", Bind(&Statman::Show));
    StaticMethods::Add("Statman", "IsShown", BindGetter(&Statman::IsShown));
    StaticMethods::Add("ExtraDebugInfoView", "Open", Bind(&ExtraDebugInfoView::Open));
    StaticMethods::Add("RedeemCreditsCheatPopup", "Open", Bind(&RedeemCreditsCheatPopup::Open));
    StaticMethods::Add("SyncConfigDebugMenu", "Open", Bind(&SyncConfigDebugMenu::Open));
}

}  // namespace devtools
