#include "engagement/notifications/outdated_notifications.h"

#include <map>

#include "app/config/shared_app_config.h"
#include "engagement/notifications/local_notification_type.h"
#include "engagement/notifications/mobile_notifications_manager.h"

namespace engagement {
namespace {

using core::DateTime;

bool HasMomentPassed(const Notification& notification, DateTime now, std::int64_t questSlotSeconds) {
    switch (static_cast<LocalNotificationType>(notification.UserInfo.CampaignId)) {
        // A slot lasts so long in real time, whatever the wall clock does meanwhile.
        case LocalNotificationType::SkinQuest:
            return now.ToUniversalTime() >=
                   notification.TriggerDateTime.ToUniversalTime().AddSeconds(static_cast<double>(questSlotSeconds));
        // "Today's challenge is ready", "the event begins today".
        case LocalNotificationType::SkinChallenge:
        case LocalNotificationType::LERemindMe: return notification.TriggerDateTime.Date() < now.Date();
        default: return false;
    }
}

}  // namespace

std::vector<int> OutdatedNotifications(std::span<const Notification> displayed, DateTime now,
                                       std::int64_t questSlotSeconds) {
    std::vector<int> outdated;
    // The newest still holding of each kind, by its place in `displayed`.
    std::map<int, std::size_t> newest;
    for (std::size_t index = 0; index < displayed.size(); ++index) {
        const Notification& notification = displayed[index];
        if (!NotificationExtensions::IsLocal(notification)) continue;
        if (HasMomentPassed(notification, now, questSlotSeconds)) {
            outdated.push_back(notification.Identifier);
            continue;
        }
        const int kind = notification.UserInfo.CampaignId;
        if (kind == static_cast<int>(LocalNotificationType::None)) continue;
        const auto [kept, isFirst] = newest.try_emplace(kind, index);
        if (isFirst) continue;
        if (displayed[kept->second].TriggerDateTime <= notification.TriggerDateTime) {
            outdated.push_back(displayed[std::exchange(kept->second, index)].Identifier);
        } else {
            outdated.push_back(notification.Identifier);
        }
    }
    return outdated;
}

void PutAwayOutdatedNotifications() {
    const std::vector<Notification> displayed = MobileNotificationsManager::GetAllDisplayedNotifications();
    for (const int id : OutdatedNotifications(displayed, DateTime::Now(),
                                              app::SharedAppConfig::Tuning().LimitedSkinQuestTimeSeconds)) {
        MobileNotificationsManager::CancelDisplayedNotificationById(id);
    }
}

}  // namespace engagement
