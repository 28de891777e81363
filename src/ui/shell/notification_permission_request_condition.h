#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace ui {

/// The occasions for asking to send notifications. Each is used once on a device.
enum class NotificationRequestPopupStep { NormalGame, LiveEventGame, DailyChallenge };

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
