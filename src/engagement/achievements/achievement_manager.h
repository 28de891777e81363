#pragma once

#include "engine/scene/component.h"

namespace engagement {

/// Passes finished unlock conditions on to the platform's achievements. The game has none yet, and this is in no scene.
class AchievementManager : public engine::Component {
public:
    static inline Ref<AchievementManager> Current;

    /// A `progress` of 1 is done.
    void OnUnlockConditionProgressed(int /*id*/, float /*progress*/, bool /*showBanner*/) {}
};

}  // namespace engagement
