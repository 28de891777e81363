/*
 * Counts play sessions and the days on which they began. Start runs the stopwatch, brings both day
 * trackers up to date and raises the count in the preferences. The trackers are read from the
 * profile, kept here as copies and written back when the day has changed. When the right save is
 * not loaded yet, the day count is repeated later through a pending action of the profile.
 */
#include "analytics/sessions/analytics_session.h"

#include "app/context/log.h"
#include "app/time/game_time.h"
#include "engine/storage/preferences.h"
#include "player/profile/local_user.h"
#include "sdk/identity/halvane_sdk_center.h"

namespace analytics {

using app::GameTime;
using engine::Preferences;
using player::LocalUser;

namespace {

int DaysOf(const std::optional<player::DailyLoginTracker>& tracker) {
    if (tracker) return tracker->LoginCount;
    app::Log::Verbose("AnalyticsSession", "No session has counted the days yet");
    return 1;
}

}  // namespace

void AnalyticsSession::Start() {
    if (_session.HasStarted()) return;
    // First, because saving a tracker runs the profile's pending actions, and one of those may start a session.
    _session.Start();
    CountDays();
    SetSessionCount(engine::SaturatingAdd(SessionCount(), 1));
}

void AnalyticsSession::Stop() {
    _session.Stop();
}

void AnalyticsSession::Reset() {
    // All four go together: a flag left true would keep CountDays from queueing its pending
    // action.
    _session = {};
    _tracker.reset();
    _deviceTracker.reset();
    _isAwaitingProfile = false;
}

int AnalyticsSession::SessionCount() {
    return Preferences::GetInt(SessionCountKey);
}

void AnalyticsSession::SetSessionCount(int count) {
    Preferences::SetInt(SessionCountKey, count);
    Preferences::Save();
}

int AnalyticsSession::SessionNumberOfDays() {
    return DaysOf(_tracker);
}

int AnalyticsSession::SessionDeviceNumberOfDays() {
    return DaysOf(_deviceTracker);
}

// The first session of a run begins before the login, which then replaces the record that it counted in.
void AnalyticsSession::CountDays() {
    StartLoginTracker();
    StartDeviceLoginTracker();
    // The exchange marks the wait and tells whether one was already marked, so repeated calls
    // queue one action. The action clears the mark before it counts again, so that a later wait
    // can be queued.
    if (sdk::HalvaneHelper::IsCorrectSaveFileLoaded() || std::exchange(_isAwaitingProfile, true)) return;
    LocalUser::TryAddPendingAction(&_session, [] {
        _isAwaitingProfile = false;
        CountDays();
    });
}

void AnalyticsSession::StartLoginTracker() {
    const std::int64_t today = GameTime::ServerTimeTodayMidnightTicksInSecond();
    _tracker = LocalUser::LoginTracker();
    // A second session on the same day leaves the count alone, but the copy has been refreshed by
    // then.
    if (today == _tracker->LastLoginTimestamp) return;
    _tracker->Update(today);
    LocalUser::Update([] { LocalUser::SetLoginTracker(*_tracker); });
}

void AnalyticsSession::StartDeviceLoginTracker() {
    const std::int64_t today = GameTime::TodayMidnightTicksInSecond();
    _deviceTracker = LocalUser::DeviceLoginTracker();
    if (today == _deviceTracker->LastLoginTimestamp) return;
    // The device's clock can be set back. A stored day later than today therefore restarts the
    // tracker instead of counting another day.
    if (today > _deviceTracker->LastLoginTimestamp) {
        _deviceTracker->Update(today);
    } else {
        _deviceTracker->Reset(today);
    }
    LocalUser::Update([] { LocalUser::SetDeviceLoginTracker(*_deviceTracker); });
}

}  // namespace analytics
