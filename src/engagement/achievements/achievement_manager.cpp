/*
 * Gathers achievements while a match runs and unlocks them in one batch when the game state
 * becomes onEndMenu. AchievementManager looks up the row for a finished condition and passes it to
 * its tracker, which holds it as pending until GameStateChanged asks for the report. The rows are
 * shared pointers, so progress written by the tracker also shows in the manager's table. Awake has
 * to make the tracker before events can have an effect, and Start has to fill the table before a
 * condition can find its row.
 */
#include "engagement/achievements/achievement_manager.h"

#include "app/config/player_rows.h"
#include "app/config/shared_app_config.h"
#include "app/events/global_observer.h"
#include "engine/base/log.h"
#include "game/match/match_events.h"
#include "sdk/achievements/achievements_api.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "sdk/identity/halvane_sdk_event_bridge.h"
#include "ui/settings/game_reset_confirmation_controller.h"

namespace engagement {

// Negative ids or progress, a null row and a disabled row are dropped here, before the shared row
// is touched. Progress arrives as a fraction and is stored as a percentage, so 1 becomes 100.
void AchievementTracker::OnUnlockConditionProgressed(int unlockConditionID, float progress,
                                                      const AchievementRow& achievement, int showBanner) {
    if (unlockConditionID < 0 || progress < 0 || !achievement || !achievement->Enabled) return;
    const double percent = static_cast<double>(progress) * 100;
    achievement->Progress = percent;
    achievement->ShowBanner = showBanner;
    // Matching goes by AchievementID and not by pointer, so a different row object with the same
    // ID updates the pending one instead of queueing a second unlock.
    const auto pending = std::ranges::find(_Achievements, achievement->AchievementID,
                                           [](const AchievementRow& row) { return row->AchievementID; });
    if (pending == _Achievements.end()) {
        _Achievements.push_back(achievement);
    } else {
        (*pending)->Progress = percent;
        (*pending)->ShowBanner = showBanner;
    }
}

void AchievementTracker::ReportAllAchievements() {
    if (_Achievements.empty()) return;
    // Sorts in descending order: conditions 3, 7 and 5 are reported as 7, 5, 3. The sort is
    // stable, so rows with equal conditions keep the order in which they became pending.
    std::ranges::stable_sort(_Achievements, std::greater{}, [](const AchievementRow& row) { return row->AchievementCondition; });
    std::vector<std::string> ids;
    for (const AchievementRow& row : _Achievements) ids.push_back(row->AchievementID);
    ReportAchievement(ids);
    _Achievements.clear();
}

void HalvaneAchievementTracker::ReportAchievement(const std::vector<std::string>& achievementIDs) {
    const auto& center = sdk::HalvaneSdkCenter::Current;
    if (!center) return engine::LogWarning("No games SDK to unlock {} achievements with", achievementIDs.size());
    for (const std::string& id : achievementIDs) center->AchievementsApi().UnlockAchievement(id);
}

void EditorAchievementTracker::ReportAchievement(const std::vector<std::string>&, const std::vector<double>&,
                                                 const std::vector<int>&, int) {
    engine::LogInfo("AchievementTracker: ReportAchievement (iOS)");
}

void EditorAchievementTracker::ReportAchievement(const std::vector<std::string>&) {
    engine::LogInfo("AchievementTracker: ReportAchievement");
}

void EditorAchievementTracker::ResetAchievements() {
    engine::LogInfo("AchievementTracker: ResetAchievements");
}

// A second manager leaves before a tracker is made, and the null tests in the other methods cover
// that state.
void AchievementManager::Awake() {
    if (Current && Current != this) return engine::Destroy(this);
    Current = this;
    _AchievementTracker = std::make_unique<HalvaneAchievementTracker>();
}

void AchievementManager::Start() {
    // Without a local configuration the table stays empty, and later conditions find no row.
    if (const app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig()) configs = config->AchievementsConfig;
}

// Each subscription here has its removal in OnDisable; add or drop them in pairs, or a disabled
// manager goes on being called.
void AchievementManager::OnEnable() {
    app::GlobalObserver::AddObserver<game::OnGameStateChangedEvent>(this, &AchievementManager::GameStateChanged);
    sdk::HalvaneSdkEventBridge::OnAccessNew.Add(this, &AchievementManager::OnHalvaneProfileSwitched);
    sdk::HalvaneSdkEventBridge::OnProfileSwitched.Add(this, &AchievementManager::OnHalvaneProfileSwitched);
    ui::GameResetConfirmationController::OnGameFinishedResetting.Add(this, &AchievementManager::ResetAchievements);
}

void AchievementManager::OnDisable() {
    app::GlobalObserver::RemoveObserver<game::OnGameStateChangedEvent>(this, &AchievementManager::GameStateChanged);
    sdk::HalvaneSdkEventBridge::OnAccessNew.RemoveAll(this);
    sdk::HalvaneSdkEventBridge::OnProfileSwitched.RemoveAll(this);
    ui::GameResetConfirmationController::OnGameFinishedResetting.RemoveAll(this);
}

void AchievementManager::OnDestroy() {
    // A duplicate that destroys itself must not clear the pointer to the manager still in use.
    if (Current == this) Current = nullptr;
}

void AchievementManager::OnUnlockConditionProgressed(int id, float progress, bool showBanner) {
    if (!_AchievementTracker) return;
    // Takes the first row with this condition; an id without a row is ignored.
    const auto row = std::ranges::find(configs, id, [](const AchievementRow& row) { return row->AchievementCondition; });
    if (row != configs.end()) _AchievementTracker->OnUnlockConditionProgressed(id, progress, *row, showBanner ? 1 : 0);
}

void AchievementManager::GameStateChanged(const game::OnGameStateChangedEvent& event) {
    if (event.currentGameState == game::gameState::onEndMenu && _AchievementTracker) {
        _AchievementTracker->ReportAllAchievements();
    }
}

// Runs for new access as well as for a switch, so what one profile left pending is not unlocked
// for the next.
void AchievementManager::OnHalvaneProfileSwitched() {
    if (_AchievementTracker) _AchievementTracker->ClearAchievements();
}

void AchievementManager::ResetAchievements() {
    if (_AchievementTracker) _AchievementTracker->ResetAchievements();
}

}  // namespace engagement
