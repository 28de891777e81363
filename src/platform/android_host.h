#pragma once

#include "engine/java/java.h"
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
/// games SDK's library, and when it goes they go, leaving the classes of any host that was there before. Make it after
/// the engine and before launch, and let it outlast the engine's objects.
class AndroidHost {
    /// First, so that it holds what the others register, and ends after them.
    engine::JavaClassScope _classes;

public:
    AndroidHost();
    AndroidHost(const AndroidHost&) = delete;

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
