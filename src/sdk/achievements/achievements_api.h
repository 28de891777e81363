/*
 * Defines how achievements are unlocked, with one implementation that calls the Android library's
 * object and one that needs no platform. Both hand back a task, so callers handle them alike.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/java/java.h"
#include "sdk/base/halvane_result.h"
#include "sdk/base/task.h"

namespace sdk {

struct Achievement {
    std::string Name;
    bool IsLocked = false;
};

/// Unlocks achievements on the platform's side. The SDK does not remember which.
class IAchievementsApi {
public:
    using UnlockTask = Task<HalvaneResult<std::optional<Achievement>>>;

    virtual ~IAchievementsApi() = default;

    // A result without an error can still hold no achievement, when the Android side sends null
    // data.
    virtual UnlockTask UnlockAchievement(const std::string& achievementName) = 0;
};

class AndroidAchievements : public IAchievementsApi {
public:
    explicit AndroidAchievements(engine::JavaObject sdk) : hvgSdk(std::move(sdk)) {}

    UnlockTask UnlockAchievement(const std::string& achievementName) override;

private:
    engine::JavaObject hvgSdk;
};

// Answers with the name it was given and does not check that such an achievement exists.
class NoOpAchievementsApi : public IAchievementsApi {
public:
    UnlockTask UnlockAchievement(const std::string& achievementName) override;
};

}  // namespace sdk
