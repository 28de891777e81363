/*
 * Reads and writes shared values in the one engine::Preferences store, with no copy held here, so
 * a getter sees what was stored last. A getter and its setter meet only through their key, and
 * must agree on its format: flags are integers, while tick and second counts are text. Some
 * setters call Save themselves; the others only set the value and leave saving to other code.
 * VersionHelper uses the same store to tell whether the app's version has changed.
 */
#include "app/prefs/prefs_manager.h"

#include "app/config/shared_app_config.h"
#include "app/context/application_info.h"
#include "app/time/game_time.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "liveevents/events/live_event_manager.h"

namespace app {
namespace {

using engine::Preferences;

// These names are the stored format: renaming one makes existing installations fall back to the
// default for that value.
constexpr std::string_view DownloadedCloudSaveKey = "DownloadedCloudSaveOnce";
constexpr std::string_view LoggedLiveEventKey = "loggedLiveEvent";
constexpr std::string_view LoggedRerunEventKey = "loggedRerunEvent";
constexpr std::string_view PermissionTimestampKey = "RequestNotificationPermissionTimestampKey";
constexpr std::string_view UploadDateKey = "leaderboardLatestUploadDate";
constexpr std::string_view DailyHighScoreKey = "dailyHighScore";
constexpr std::string_view ScoreToBeatKey = "ScoreToBeatFor200thPlaceKey";
constexpr std::string_view WeakDeviceKey = "UseWeakDeviceSettings";
constexpr std::string_view RemindMeKey = "OptedInRemindMeForEventId";
constexpr std::string_view PatchDailyProgressKey = "ShouldPatchDailyProgress";

// Null for a value outside the enumeration, which both callers test before they touch the store.
const char* ConsentKey(NotificationRequestPopupStep step) {
    switch (step) {
        case NotificationRequestPopupStep::NormalGame: return "HasShownNormalGamesNotifConsent";
        case NotificationRequestPopupStep::LiveEventGame: return "HasShownLiveEventGamesNotifConsent";
        case NotificationRequestPopupStep::DailyChallenge: return "HasShownDailyChallengeGamesNotifConsent";
    }
    return nullptr;
}

void SetAndSave(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
    Preferences::Save();
}

// "1.4.2" becomes 142. Empty when what is left does not parse as an int.
std::optional<int> VersionNumber(std::string_view version) {
    return engine::ParseNumber<int>(engine::ReplaceAll(version, ".", ""));
}

}  // namespace

void PrefsUtil::SetBool(std::string_view key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

// The default applies only to an absent key. A stored integer other than 1 reads as false,
// whatever the default.
bool PrefsUtil::GetBool(std::string_view key, bool defaultValue) {
    return Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}

bool PrefsManager::HasDownloadedCloudSaveOnce() {
    return PrefsUtil::GetBool(DownloadedCloudSaveKey, false);
}

void PrefsManager::SetHasDownloadedCloudSaveOnce(bool value) {
    // Skips the write and the save when nothing changes. An absent flag reads as false, so setting
    // false on a new installation stores no key.
    if (value == HasDownloadedCloudSaveOnce()) return;
    PrefsUtil::SetBool(DownloadedCloudSaveKey, value);
    Preferences::Save();
}

// One key holds one event, so logging event B after A makes A count as not logged again.
bool PrefsManager::HasLoggedActiveLiveEvent(std::string_view currentLiveEvent) {
    return Preferences::GetString(LoggedLiveEventKey) == currentLiveEvent;
}

void PrefsManager::SetHasLoggedActiveLiveEvent(std::string_view liveEventAttribute) {
    SetAndSave(LoggedLiveEventKey, liveEventAttribute);
}

bool PrefsManager::HasLoggedActiveRerunEvent(std::string_view currentRerunEvent) {
    return Preferences::GetString(LoggedRerunEventKey) == currentRerunEvent;
}

void PrefsManager::SetHasLoggedActiveRerunEvent(std::string_view rerunEventAttribute) {
    SetAndSave(LoggedRerunEventKey, rerunEventAttribute);
}

void PrefsManager::SetPermissionRequestTimestamp() {
    // Kept as text because the preferences hold no 64-bit integers.
    SetAndSave(PermissionTimestampKey, std::to_string(GameTime::EpochTicksInSecond()));
}

std::int64_t PrefsManager::GetPermissionRequestTimestamp() {
    return engine::ParseNumber<std::int64_t>(Preferences::GetString(PermissionTimestampKey, "1")).value_or(-1);
}

bool PrefsManager::HasShownNotifConsentBefore(NotificationRequestPopupStep step) {
    const char* key = ConsentKey(step);
    // The key's presence is what counts, not its value, so storing 0 would not undo it. An unknown
    // step counts as shown.
    return !key || Preferences::HasKey(key);
}

void PrefsManager::SetHasShownNotifConsentBefore(NotificationRequestPopupStep step) {
    if (const char* key = ConsentKey(step)) Preferences::SetInt(key, 1);
}

core::DateTime PrefsManager::GetLatestUploadDate() {
    const auto ticks = engine::ParseNumber<std::int64_t>(Preferences::GetString(UploadDateKey));
    // The range is checked before the date is built, so a missing, unreadable or out-of-range
    // count gives MinValue instead of reaching the constructor.
    return ticks && core::DateTime::IsInRange(*ticks) ? core::DateTime(*ticks) : core::DateTime::MinValue;
}

void PrefsManager::SetLatestUploadDate(core::DateTime date) {
    Preferences::SetString(UploadDateKey, std::to_string(date.Ticks()));
}

int PrefsManager::GetDailyHighScore() {
    return Preferences::GetInt(DailyHighScoreKey);
}

void PrefsManager::SetDailyHighScore(int score) {
    Preferences::SetInt(DailyHighScoreKey, score);
}

std::string PrefsManager::GetScoreToBeatFor200thPlace() {
    // The fallback argument is evaluated on each call, so the tuning is read even when a score is
    // stored.
    return Preferences::GetString(ScoreToBeatKey, std::to_string(SharedAppConfig::Tuning().LastChanceStep4ScoreToBeat));
}

void PrefsManager::SetScoreToBeatFor200thPlace(std::string_view score) {
    Preferences::SetString(ScoreToBeatKey, score);
}

bool PrefsManager::GetIsWeakDeviceSetting() {
    return PrefsUtil::GetBool(WeakDeviceKey, false);
}

void PrefsManager::SetIsWeakDeviceSetting(bool value) {
    PrefsUtil::SetBool(WeakDeviceKey, value);
}

bool PrefsManager::HasOptedInRemindMeForEventID(int id) {
    // Only the latest id is remembered: opting in for 8 after 7 forgets 7. As -1 stands for no
    // choice, it cannot serve as an event's id.
    return Preferences::GetInt(RemindMeKey, -1) == id;
}

void PrefsManager::SetOptedInRemindMeForEventID(int id) {
    Preferences::SetInt(RemindMeKey, id);
}

bool PrefsManager::HasOptInRemindMeForNextEvent() {
    const auto& manager = liveevents::LiveEventManager::Current;
    if (!manager) return false;
    const auto event = manager->NextPreEventSnakeLiveEvent();
    // The order matters: the event must be known to exist before its id is read.
    return event && HasOptedInRemindMeForEventID(event->ID) && event->IsStartingSoon();
}

bool PrefsManager::ShouldPatchDailyProgress() {
    return PrefsUtil::GetBool(PatchDailyProgressKey, false);
}

void PrefsManager::SetShouldPatchDailyProgress(bool value) {
    PrefsUtil::SetBool(PatchDailyProgressKey, value);
}

// Reads back as false, just as storing false does, but leaves no key behind.
void PrefsManager::RemoveShouldPatchDailyProgress() {
    Preferences::DeleteKey(PatchDailyProgressKey);
}

std::string VersionHelper::PreviousVersion() {
    return Preferences::GetString(PREVIOUS_VERSION_KEY, FirstVersion);
}

// Call this only after IsUpdatedVersion or IsFromUpdate has been asked; once the running version
// is stored, both give false.
void VersionHelper::SavePreviousVersion(std::string_view version) {
    Preferences::SetString(PREVIOUS_VERSION_KEY, version);
}

bool VersionHelper::IsUpdatedVersion() {
    const std::optional<int> running = VersionNumber(ApplicationInfo::Version);
    const std::optional<int> previous = VersionNumber(PreviousVersion());
    // Any difference counts, a downgrade too. With nothing stored, the previous version is 1.0.0,
    // so a first run of 1.4.2 compares 142 with 100 and gives true; IsFromUpdate rules that case
    // out.
    return running && previous && running != previous;
}

}  // namespace app
