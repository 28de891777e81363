#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/time/date_time.h"

namespace app {

/// Flags in the stored preferences, as the integers 1 and 0.
class PrefsUtil {
public:
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue);
};

/// After which kind of game the player is asked to allow notifications.
enum class NotificationRequestPopupStep { NormalGame, LiveEventGame, DailyChallenge };

/// The stored preferences that several parts of the game share. They belong to the device, not to a profile.
class PrefsManager {
public:
    static bool HasDownloadedCloudSaveOnce();
    static void SetHasDownloadedCloudSaveOnce(bool value);

    // Whether that is the event whose activity was logged last.
    static bool HasLoggedActiveLiveEvent(std::string_view currentLiveEvent);
    static void SetHasLoggedActiveLiveEvent(std::string_view liveEventAttribute);
    static bool HasLoggedActiveRerunEvent(std::string_view currentRerunEvent);
    static void SetHasLoggedActiveRerunEvent(std::string_view rerunEventAttribute);

    /// Stores now, in shifted seconds.
    static void SetPermissionRequestTimestamp();
    /// 1 when the permission was never asked for, and -1 when the stored text is no number.
    static std::int64_t GetPermissionRequestTimestamp();
    /// True for a value that is no step.
    static bool HasShownNotifConsentBefore(NotificationRequestPopupStep step);
    static void SetHasShownNotifConsentBefore(NotificationRequestPopupStep step);

    /// When the high score was last uploaded; the earliest date if never.
    static core::DateTime GetLatestUploadDate();
    static void SetLatestUploadDate(core::DateTime date);
    static int GetDailyHighScore();
    static void SetDailyHighScore(int score);
    /// Until one is stored, the configured score to beat.
    static std::string GetScoreToBeatFor200thPlace();
    static void SetScoreToBeatFor200thPlace(std::string_view score);

    static bool GetIsWeakDeviceSetting();
    static void SetIsWeakDeviceSetting(bool value);

    static bool HasOptedInRemindMeForEventID(int id);
    static void SetOptedInRemindMeForEventID(int id);
    /// Whether the player asked to be reminded of the event that is about to start.
    static bool HasOptInRemindMeForNextEvent();

    /// Whether daily progress awaits its repair after a change of time zone.
    static bool ShouldPatchDailyProgress();
    static void SetShouldPatchDailyProgress(bool value);
    static void RemoveShouldPatchDailyProgress();
};

/// Remembers which version of the app ran before the last update.
class VersionHelper {
public:
    static constexpr const char* PREVIOUS_VERSION_KEY = "snake_previous_version";
    /// Stands for the previous version when there was none.
    static constexpr const char* FirstVersion = "1.0.0";

    static std::string PreviousVersion();
    static void SavePreviousVersion(std::string_view version);

    /// Compares the two as numbers without their dots, so 1.2.10 is 12.1.0. False when either is no number.
    static bool IsUpdatedVersion();
    static bool IsFromUpdate() { return PreviousVersion() != FirstVersion && IsUpdatedVersion(); }
};

}  // namespace app
