#pragma once

#include <cstdint>

#include "app/prefs/prefs_manager.h"
#include "engine/scene/component.h"

namespace ui {

using app::NotificationRequestPopupStep;

/// Knows when the player has just had enough fun to be asked about notifications.
class NotificationPermissionRequestCondition : public engine::Component {
public:
    bool TryShouldShowNotificationPermissionRequest(NotificationRequestPopupStep& step) const;

private:
    void OnEnable() override;

    bool IsOnCooldown() const;

    std::int64_t _cooldownSeconds = 259'200;

    DESCRIBE(NotificationPermissionRequestCondition, (engine::Component), _cooldownSeconds)
};

}  // namespace ui
