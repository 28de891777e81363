#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/config/rows.h"
#include "engine/scene/component.h"

namespace app {
struct AchievementsConfig;
}
namespace game {
struct OnGameStateChangedEvent;
}

namespace engagement {

using AchievementRow = std::shared_ptr<app::AchievementsConfig>;

/// Collects achievements as their conditions complete and unlocks them on the platform together.
class AchievementTracker {
public:
    virtual ~AchievementTracker() = default;

    virtual void ReportAchievement(const std::vector<std::string>& achievementIDs,
                                   const std::vector<double>& achievementProgress,
                                   const std::vector<int>& achievementShowBanners, int count) = 0;
    virtual void ReportAchievement(const std::vector<std::string>& achievementIDs) = 0;
    virtual void ResetAchievements() = 0;

    /// Keeps the row pending; one achievement is pending once however often its condition completes.
    void OnUnlockConditionProgressed(int unlockConditionID, float progress, const AchievementRow& achievement,
                                     int showBanner);
    /// Unlocks everything pending, the highest condition first.
    void ReportAllAchievements();
    void ClearAchievements() { _Achievements.clear(); }
    const std::vector<AchievementRow>& Pending() const { return _Achievements; }

private:
    std::vector<AchievementRow> _Achievements;
};

/// Unlocks through the games SDK.
class HalvaneAchievementTracker : public AchievementTracker {
public:
    void ReportAchievement(const std::vector<std::string>&, const std::vector<double>&, const std::vector<int>&,
                           int) override {}
    void ReportAchievement(const std::vector<std::string>& achievementIDs) override;
    void ResetAchievements() override {}
};

/// Only logs, for a host without the SDK.
class EditorAchievementTracker : public AchievementTracker {
public:
    void ReportAchievement(const std::vector<std::string>&, const std::vector<double>&, const std::vector<int>&,
                           int) override;
    void ReportAchievement(const std::vector<std::string>& achievementIDs) override;
    void ResetAchievements() override;
};

/// Turns finished unlock conditions into achievements by the configuration's table, and unlocks them when the player
/// reaches the main menu.
class AchievementManager : public engine::Component {
public:
    static inline Ref<AchievementManager> Current;

    /// A `progress` of 1 is done; `showBanner` is whether it completed during play.
    void OnUnlockConditionProgressed(int id, float progress, bool showBanner);
    AchievementTracker* Tracker() const { return _AchievementTracker.get(); }

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void GameStateChanged(const game::OnGameStateChangedEvent& event);
    void OnHalvaneProfileSwitched();
    void ResetAchievements();

    std::unique_ptr<AchievementTracker> _AchievementTracker;
    /// The table as it was at the start; its rows are shared with the configuration, so an update leaves them alive.
    app::Rows<app::AchievementsConfig> configs;

    DESCRIBE(AchievementManager, (engine::Component))
};

}  // namespace engagement
