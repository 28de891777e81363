/*
 * Moves the login streak on to the current server day whenever the record, the server time or the
 * app's return to the foreground may have changed it. A refresh copies the streak from the
 * profile, advances and saves it, then passes the count to the skin unlocks. An advanced day also
 * starts a timer, and the engagement events go out when it runs full.
 */
#include "player/profile/daily_login_tracking_feature.h"

#include "analytics/log_manager.h"
#include "app/config/shared_app_config.h"
#include "app/prefs/prefs_manager.h"
#include "app/time/game_time.h"
#include "app/time/server_time.h"
#include "engine/storage/json.h"
#include "player/profile/load_local_user_command.h"
#include "player/profile/local_user.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "sdk/telemetry/in_game_event.h"
#include "skins/unlocks/unlock_condition_tracker.h"

namespace player {

using app::GameTime;

app::IFeature* DailyLoginTrackingFeature::Init(app::IContext*) {
    Tracker = LocalUser::ConsecutiveDailyLoginTracker();
    // The day comes from the server's clock and the streak from the record. Either can arrive
    // last, so both trigger a refresh.
    _serverTimeListener = app::GlobalObserver::AddObserver<app::OnServerTimeRequestCompleteEvent>(
        this, [this](const auto&) { RefreshData(); });
    LoadLocalUserCommand::OnUserLoadedEvent.Add(this, [this](bool) { RefreshData(); });
    return this;
}

void DailyLoginTrackingFeature::OnDestroy() {
    app::GlobalObserver::RemoveObserver<app::OnServerTimeRequestCompleteEvent>(_serverTimeListener);
    LoadLocalUserCommand::OnUserLoadedEvent.RemoveAll(this);
}

void DailyLoginTrackingFeature::OnResume() {
    if (sdk::HalvaneHelper::IsCorrectSaveFileLoaded()) {
        RefreshData();
    } else {
        LocalUser::TryAddPendingAction(this, &DailyLoginTrackingFeature::RefreshData);
    }
}

void DailyLoginTrackingFeature::OnUpdate(float deltaTime) {
    // Time counts only while an advanced day awaits its report. At 59.99 seconds, a frame of 0.02
    // passes the 60 and reports at once.
    if (!shouldUpdate || engagementTime >= GAME_ENGAGEMENT_DAY_TIME_REQUIREMENT_SECONDS) return;
    engagementTime += deltaTime;
    if (engagementTime < GAME_ENGAGEMENT_DAY_TIME_REQUIREMENT_SECONDS) return;
    shouldUpdate = false;
    ReportEngagement();
}

void DailyLoginTrackingFeature::RefreshData() {
    // The record may have been replaced since the last refresh, and saving an old copy would put
    // another record's streak into it.
    Tracker = LocalUser::ConsecutiveDailyLoginTracker();
    CheckAndUpdate();
    skins::UnlockConditionTracker::OnDailyLoginUpdate(Tracker.LoginCount);
}

void DailyLoginTrackingFeature::CheckAndUpdate() {
    const std::int64_t today = GameTime::ServerTimeTodayWithTimezoneOffset();
    // These resets bypass Advance, so they do not start the engagement timer.
    if (!LocalUser::HasCompletedTutorial() || Tracker.LastLoginTimestamp == 0) {
        Tracker.Reset(today);
        return SaveTracker();
    }
    if (app::PrefsManager::ShouldPatchDailyProgress()) {
        Advance(GameTime::ServerTimeTodayMidnightTicksInSecond());
        app::PrefsManager::RemoveShouldPatchDailyProgress();
    }
    Advance(today);
}

void DailyLoginTrackingFeature::Advance(std::int64_t today) {
    if (Tracker.LastLoginTimestamp >= today) return;
    shouldUpdate = true;
    // At least one day, so that a configured 0 cannot break a streak of consecutive days.
    const std::int64_t allowedDays = std::max(1, app::SharedAppConfig::Tuning().DaysToBreakConsecutiveLogin);
    // With 1 day allowed and today being day 10, a last login on day 9 continues the streak and
    // one on day 8 restarts it.
    if (Tracker.LastLoginTimestamp < today - allowedDays * GameTime::SecondsInADay) {
        Tracker.Reset(today);
    } else {
        Tracker.Update(today);
    }
    SaveTracker();
}

void DailyLoginTrackingFeature::SaveTracker() const {
    LocalUser::Update([this] { LocalUser::SetConsecutiveDailyLoginTracker(Tracker); });
}

void DailyLoginTrackingFeature::ReportEngagement() const {
    analytics::LogManager* log = analytics::LogManager::SharedInstance;
    if (!log) return;
    const auto report = [&](const std::string& name) {
        log->LogAppsflyerEvent(name, sdk::Custom(name, engine::ToJson(Tracker)));
    };
    report("Game_engagement_day");
    if (Tracker.LoginCount == 7) report("D7_regular");
    if (Tracker.LoginCount == 3) report("D3_regular");
}

}  // namespace player
