#pragma once

#include "engine/scene/component.h"

namespace engagement {

class NotificationCenter {
public:
    /// False: the game cannot post notifications yet.
    static bool IsNotificationEnabledInSystem() { return false; }
};

/// The player's switch for notifications. It only keeps the choice: nothing schedules any yet.
class NotificationController : public engine::Component {
public:
    static inline Ref<NotificationController> Current;
    static inline engine::Event<bool> NotificationSettingUpdated;

    bool IsEnabled() const;
    void SetIsEnabled(bool isEnabled);
    /// After a game reset; the choice lives in the settings, so there is nothing to forget.
    void Reset() {}

private:
    void Awake() override { Current = this; }

    DESCRIBE(NotificationController, (engine::Component))
};

}  // namespace engagement
