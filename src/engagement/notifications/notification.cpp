/*
 * Turns the outcome of a permission request and a campaign id into readable text, with the names
 * of enum values taken from their descriptions.
 */
#include "engagement/notifications/notification.h"

#include "engagement/notifications/local_notification_type.h"
#include "engine/describe/enum_names.h"

namespace engagement {

std::string AuthorizationResult::ToString() const {
    return fmt::format("Status: {}, Error: {}, DeviceToken: {}", engine::EnumName(Status), Error, DeviceToken);
}

std::string LocalNotificationTypeName(int campaignId) {
    return engine::EnumName(static_cast<LocalNotificationType>(campaignId));
}

}  // namespace engagement
