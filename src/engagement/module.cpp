#include "engagement/module.h"

#include "engagement/notifications/notification_controller.h"
#include "engagement/support/helpshift_adapter.h"
#include "engine/scene/registry.h"

namespace engagement {

void RegisterClasses() {
    engine::Registry::Add<NotificationController, NotificationPermissionsRequestPopups, HelpshiftSdkComponent,
                          HelpshiftAskUsButton>();
}

}  // namespace engagement
