#include "engagement/module.h"

#include "engagement/notifications/notification_controller.h"
#include "engine/scene/registry.h"

namespace engagement {

void RegisterClasses() {
    engine::Registry::Add<NotificationController, NotificationPermissionsRequestPopups>();
}

}  // namespace engagement
