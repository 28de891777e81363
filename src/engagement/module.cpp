#include "engagement/module.h"

#include "engine/scene/registry.h"
#include "engagement/notifications/notification_controller.h"

namespace engagement {

void RegisterClasses() {
    engine::Registry::Add<NotificationController>();
}

}  // namespace engagement
