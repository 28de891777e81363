/*
 * Adds this module's component classes to the engine's registry in a single call; a new component
 * class belongs in this list, while plain classes such as the achievement trackers stay out of it.
 */
#include "engagement/module.h"

#include "engagement/achievements/achievement_manager.h"
#include "engagement/notifications/notification_controller.h"
#include "engagement/push/remote_notification_feature.h"
#include "engagement/rating/rate_me_controller.h"
#include "engagement/support/helpshift_adapter.h"
#include "engine/scene/registry.h"

namespace engagement {

void RegisterClasses() {
    engine::Registry::Add<NotificationController, NotificationPermissionsRequestPopups, HelpshiftSdkComponent,
                          HelpshiftAskUsButton, RemoteNotificationFeature, RateMeController, RateMeStep,
                          AchievementManager>();
}

}  // namespace engagement
