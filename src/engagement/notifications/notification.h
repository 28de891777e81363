#pragma once

#include <string>

#include "core/time/date_time.h"

namespace engagement {

enum class NotificationType { Local, Remote };

/// The tracking data that travels with a notification.
struct UserInfo {
    engagement::NotificationType NotificationType = engagement::NotificationType::Local;
    std::string TrackingUuid;
    int CampaignId = 0;
};

struct Notification {
    int Identifier = 0;
    std::string Title;
    std::string Body;
    /// In local time.
    core::DateTime TriggerDateTime;
    bool ShowInForeground = false;
    int Badge = 0;
    engagement::UserInfo UserInfo;
};

}  // namespace engagement
