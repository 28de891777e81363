#pragma once

#include <string>

#include "core/time/date_time.h"
#include "engine/describe/describe.h"

namespace engagement {

enum class NotificationType { Local, Remote };
DESCRIBE_ENUM(NotificationType, Local, Remote)

/// The tracking data that travels with a notification, as its intent data.
struct UserInfo {
    engagement::NotificationType NotificationType = engagement::NotificationType::Local;
    /// A GUID, new for every record the game builds; empty when read back without one.
    std::string TrackingUuid;
    /// For a local notification its LocalNotificationType; for a push message its campaign.
    int CampaignId = 0;
};

/// One notification, whatever made it: the scheduling rules, the quest reminders or a push message shown in front.
struct Notification {
    /// What the system schedules, replaces and cancels it by.
    int Identifier = 0;
    std::string Title;
    std::string Body;
    /// In local time.
    core::DateTime TriggerDateTime;
    bool ShowInForeground = false;
    int Badge = 0;
    engagement::UserInfo UserInfo;
};

class NotificationExtensions {
public:
    static bool IsLocal(const Notification& notification) {
        return notification.UserInfo.NotificationType == NotificationType::Local;
    }
    static bool IsRemote(const Notification& notification) {
        return notification.UserInfo.NotificationType == NotificationType::Remote;
    }
};

/// The answer to a permission request. One that was never set reads Granted.
enum class RequestStatus { Granted, Denied, NotRequested, Pending };
DESCRIBE_ENUM(RequestStatus, Granted, Denied, NotRequested, Pending)

struct AuthorizationResult {
    RequestStatus Status = RequestStatus::Granted;
    std::string Error;
    std::string DeviceToken;

    /// "Status: Granted, Error: , DeviceToken: "
    std::string ToString() const;
};

}  // namespace engagement
