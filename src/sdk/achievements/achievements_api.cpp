/*
 * Starts an unlock either through the Android library, which answers by a callback proxy, or as a
 * thread pool job that reports the achievement as unlocked.
 */
#include "sdk/achievements/achievements_api.h"

#include "sdk/android/result_proxies.h"
#include "sdk/base/hv_log.h"

namespace sdk {

IAchievementsApi::UnlockTask AndroidAchievements::UnlockAchievement(const std::string& achievementName) {
    HvLog::Log(" HalvaneAndroidAchievements UnlockAchievement: " + achievementName);
    const AndroidUnlockAchievementCallback callback;
    hvgSdk.Call("unlockAchievement", achievementName, callback.Proxy());
    return callback.tcs;
}

IAchievementsApi::UnlockTask NoOpAchievementsApi::UnlockAchievement(const std::string& achievementName) {
    const UnlockTask task;
    // The job completes its own copy of the task, so copies must share one state for the caller to
    // see the result.
    engine::ThreadPool::Run([task, achievementName] {
        task.Complete(std::optional(Achievement{achievementName, false}));
    });
    return task;
}

}  // namespace sdk
