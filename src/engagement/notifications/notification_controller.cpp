#include "engagement/notifications/notification_controller.h"

#include "player/settings/global_game_settings.h"

namespace engagement {

using player::GlobalGameSettings;

bool NotificationController::IsEnabled() const {
    return GlobalGameSettings::Instance && GlobalGameSettings::Instance->IsNotificationsEnabled();
}

void NotificationController::SetIsEnabled(bool isEnabled) {
    GlobalGameSettings::Instance->SetIsNotificationsEnabled(isEnabled);
    NotificationSettingUpdated.Invoke(isEnabled);
}

}  // namespace engagement
