#pragma once

#include "platform/analytics/attribution_sdk.h"
#include "platform/analytics/design_event_service.h"
#include "platform/games_sdk/crash_client.h"
#include "platform/games_sdk/games_sdk_library.h"
#include "platform/notifications/notification_service.h"
#include "platform/push/push_service.h"
#include "platform/store/store_app.h"
#include "platform/support/support_sdk.h"

namespace platform {

/// Stands where Android would: while it lives, the Java bridge has the system's classes, the maker's plug-ins and the
/// games SDK's library. Make it after the engine and before launch, and let it outlast the engine's objects.
class AndroidHost {
public:
    AndroidHost();
    AndroidHost(const AndroidHost&) = delete;
    ~AndroidHost();

    GamesSdkLibrary gamesSdk;
    CrashClient crashClient;
    AttributionSdk attribution;
    DesignEventService designEvents;
    NotificationService notifications;
    SupportSdk support;
    PushService push{notifications};
    StoreApp store;
};

}  // namespace platform
