/*
 * Builds notification records from configuration rows and from reminders defined in code, passes
 * them to NotificationCenter, and reports what happens to them. A configured row gets its fire
 * time from the helper for its trigger type; these helpers build the time in DaysLater, and an
 * empty result travels up until the row is left out. Scheduling is reported to the games SDK,
 * while receipt and opening go to analytics as well. InitNotificationCenter registers the receipt
 * handler with the centre once permission is granted.
 */
#include "engagement/notifications/mobile_notifications_manager.h"

#include "analytics/log_manager.h"
#include "app/config/player_rows.h"
#include "app/config/shared_app_config.h"
#include "app/time/game_time.h"
#include "core/foundation/hashing.h"
#include "engagement/notifications/local_notification_action.h"
#include "engagement/notifications/local_notification_type.h"
#include "engagement/notifications/notification_center.h"
#include "engine/base/digest.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "liveevents/events/live_event_manager.h"
#include "player/stats/global_game_metric_manager.h"
#include "sdk/halvane_extensions.h"
#include "sdk/halvane_games_sdk.h"
#include "sdk/notifications/notifications_api.h"
#include "ui/localization/localization_manager.h"

namespace engagement {
namespace {

using core::DateTime;
using core::TimeSpan;
using sdk::NotificationEvent;

// Without an SDK instance the event is dropped, not kept for later.
void ReportToSdk(NotificationEvent event, const Notification& notification) {
    if (!sdk::HalvaneGamesSdk::Instance) return;
    sdk::HalvaneGamesSdk::Instance->NotificationsApi().HandleNotificationEvent(
        event, sdk::HalvaneExtensions::ToHalvaneMessagingJsonPayload(notification));
}

std::string Localized(const std::string& key) {
    return ui::LocalizationManager::Instance().GetLocalizedText(key, "");
}

/// The text with each "{0}" replaced, and every other brace left as it stands.
std::string FillFirst(std::string_view text, std::string_view value) {
    return engine::ReplaceAll(text, "{0}", value);
}

// Reads 1630 as 16 hours 30 minutes and 1275 as 12:59. Zero or less means midnight, and 2500 is 25
// hours, which runs into the next day.
TimeSpan TimeOfDay(int hhmm) {
    if (hhmm <= 0) return {};
    return TimeSpan(static_cast<std::int64_t>(hhmm / 100) * TimeSpan::TicksPerHour +
                    std::min(hhmm % 100, 59) * TimeSpan::TicksPerMinute);
}

/// That midnight plus whole days and a time of day, when the calendar holds it.
std::optional<DateTime> DaysLater(DateTime midnight, std::int64_t days, TimeSpan timeOfDay) {
    std::int64_t ticks = 0;
    // The day count stems from the configuration and may be as large as an int allows, so the
    // product and the sum are checked for overflow before the range is. A negative count is
    // accepted and leads to an earlier day.
    if (__builtin_mul_overflow(days, TimeSpan::TicksPerDay, &ticks) ||
        __builtin_add_overflow(ticks, midnight.Ticks() + timeOfDay.Ticks(), &ticks) || !DateTime::IsInRange(ticks)) {
        return std::nullopt;
    }
    // Keeps the kind of the midnight passed in, so a local day gives a local time.
    return DateTime(ticks, midnight.Kind());
}

/// Decimal with an optional sign, or else a hash of the text that is the same on every run.
int ParseId(const std::string& text) {
    std::string_view digits = engine::Trim(text);
    // Makes "+12" and "12" the same id.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    if (const auto number = engine::ParseNumber<int>(digits)) return *number;
    // Hashes the text as given, with any spaces around it, not the trimmed view.
    return core::Hashing::SafeGetHashCode(std::string_view(text));
}

}  // namespace

// The records built here use one number as both identifier and campaign id. The campaign id is
// what the handlers below turn into a name for analytics.
engagement::UserInfo MobileNotificationsManager::NewLocalUserInfo(int campaignId) {
    return {NotificationType::Local, engine::NewGuid(), campaignId};
}

AuthorizationResult MobileNotificationsManager::RequestResult() {
    return NotificationCenter::RequestResult();
}

Routine MobileNotificationsManager::InitNotificationCenter(std::function<void()> onPermissionGranted) {
    co_await RequestAuthorization([onPermissionGranted] {
        // The centre is initialised before the callback runs, so the callback may already schedule
        // through it.
        NotificationCenter::Init(&MobileNotificationsManager::OnLocalNotificationReceived);
        if (onPermissionGranted) onPermissionGranted();
    });
}

// The callback is taken by value because the coroutine's frame then holds its own copy; a
// reference could dangle once the routine is suspended.
Routine MobileNotificationsManager::RequestAuthorization(std::function<void()> onPermissionGranted) {
    co_await NotificationCenter::RequestAuthorization();
    // Read after the wait, since the status is the outcome of the request. Any status but Granted
    // ends the routine without a call.
    if (RequestResult().Status == RequestStatus::Granted && onPermissionGranted) onPermissionGranted();
}

void MobileNotificationsManager::Dispose() {
    NotificationCenter::Dispose();
}

bool MobileNotificationsManager::IsNotificationEnabled() {
    return NotificationCenter::IsNotificationEnabledInSystem();
}

void MobileNotificationsManager::ScheduleLocalNotification(const Notification& notification) {
    // One with nothing to read would stand in the player's shade as an empty card; the daily badge alone is meant to
    // carry no text, as it only marks the app's icon.
    const bool isBadgeOnly = notification.UserInfo.CampaignId == static_cast<int>(LocalNotificationType::DailyBadge);
    // A title or a body alone is enough to pass. A refused record reaches neither the centre nor
    // the SDK.
    if (notification.Title.empty() && notification.Body.empty() && !isBadgeOnly) {
        return engine::LogInfo("A notification without title or text, {}, is not scheduled", notification.Identifier);
    }
    NotificationCenter::ScheduleLocalNotification(notification);
    ReportToSdk(NotificationEvent::Scheduled, notification);
}

void MobileNotificationsManager::CancelAllScheduledNotifications() {
    NotificationCenter::CancelAllScheduledNotifications();
}

void MobileNotificationsManager::CancelAllDisplayedNotifications() {
    NotificationCenter::CancelAllDisplayedNotifications();
}

void MobileNotificationsManager::CancelDisplayedNotificationById(int id) {
    NotificationCenter::CancelDisplayedNotificationById(id);
}

std::optional<Notification> MobileNotificationsManager::GetLastClickedNotification() {
    return NotificationCenter::GetLastClickedNotification();
}

std::vector<Notification> MobileNotificationsManager::GetAllDisplayedNotifications() {
    return NotificationCenter::GetAllDisplayedNotifications();
}

// Registered with the centre by InitNotificationCenter.
void MobileNotificationsManager::OnLocalNotificationReceived(const Notification& notification) {
    const std::string payload = sdk::HalvaneExtensions::ToHalvaneMessagingJsonPayload(notification);
    engine::LogInfo("Local Notification received: ID = {}; {}", notification.Identifier, payload);
    // One that is not local has been logged by now, but goes no further, so it does not count as a
    // local receipt.
    if (!NotificationExtensions::IsLocal(notification)) return;
    // Analytics and the SDK are independent: without a log manager the SDK still gets its report.
    if (analytics::LogManager* log = analytics::LogManager::SharedInstance) {
        log->LogLocalNotificationReceived(LocalNotificationTypeName(notification.UserInfo.CampaignId));
    }
    ReportToSdk(NotificationEvent::Received, notification);
}

// Does not test for a local notification as the receipt handler does, so whatever is passed in is
// counted as a local one opened. The SDK's event for this is Acknowledged.
void MobileNotificationsManager::OnLocalNotificationOpened(const Notification& notification) {
    const std::string payload = sdk::HalvaneExtensions::ToHalvaneMessagingJsonPayload(notification);
    engine::LogInfo("Local Notification opened: ID = {}; {}", notification.Identifier, payload);
    if (analytics::LogManager* log = analytics::LogManager::SharedInstance) {
        log->LogLocalNotificationOpened(LocalNotificationTypeName(notification.UserInfo.CampaignId));
    }
    ReportToSdk(NotificationEvent::Acknowledged, notification);
}

// Fills in the record with the row's texts first, then lets the trigger type choose the fire time
// and, for two types, fill a "{0}" in the text.
std::optional<Notification> MobileNotificationsManager::CreateNotification(const app::LocalNotificationConfig& row) {
    const int id = ParseId(row.ID);
    Notification record{.Identifier = id,
                        .Title = Localized(row.TitleTextKey),
                        .Body = Localized(row.MessageTextKey),
                        .ShowInForeground = true,
                        .Badge = 1,
                        .UserInfo = NewLocalUserInfo(id)};
    std::optional<DateTime> trigger;
    // A number outside the enum is still a valid value of its int type and ends up in the default
    // branch.
    switch (static_cast<LocalNotificationTriggerType>(row.TriggerType)) {
        case LocalNotificationTriggerType::FixedWeekDay:
            trigger = FixedDayTrigger(row.TriggerValue, row.TriggerTimeOfDay);
            break;
        case LocalNotificationTriggerType::DaysAfterSession:
            trigger = DaysAfterSessionTrigger(row.TriggerValue, row.TriggerTimeOfDay);
            break;
        // Returns a record of its own: the row's id and texts are not used, just its value and
        // time of day.
        case LocalNotificationTriggerType::DailyRedBadge: return DailyRedBadge(row.TriggerValue, row.TriggerTimeOfDay);
        case LocalNotificationTriggerType::LERemindMe: {
            trigger = RemindMeTimeTrigger(row.TriggerValue, row.TriggerTimeOfDay);
            const auto& events = liveevents::LiveEventManager::Current;
            const liveevents::SnakeLiveEvent* next = events ? events->NextPreEventSnakeLiveEvent() : nullptr;
            // Without a next event the placeholder is replaced by nothing.
            record.Body = FillFirst(record.Body, next ? next->Title() : "");
            break;
        }
        case LocalNotificationTriggerType::HighScore:
            // Puts the player's best score in the title; the fire time follows the same weekday
            // rule as FixedWeekDay.
            record.Title = FillFirst(
                record.Title, std::to_string(player::GlobalGameMetricManager::ValueOf(player::MetricType::Score).Best));
            trigger = FixedDayTrigger(row.TriggerValue, row.TriggerTimeOfDay);
            break;
        default:
            engine::LogWarning("Check Me MobileNotificationsManager: the reminder {} has the unknown trigger type {}",
                               row.ID, row.TriggerType);
            return std::nullopt;
    }
    // Also reached when a remind-me time has already passed, not just when the calendar cannot
    // hold the date.
    if (!trigger) {
        engine::LogWarning("The reminder {} has no time the calendar holds, so it is left out", row.ID);
        return std::nullopt;
    }
    record.TriggerDateTime = *trigger;
    return record;
}

// Does not look at IsEnabled; that is left to the caller.
Notification MobileNotificationsManager::CreateNotification(const LocalNotificationAction& action) {
    return {.Identifier = action.ID(),
            .Title = action.Title(),
            .Body = action.Message(),
            .TriggerDateTime = LocalTimeAfter(TimeSpan::FromMilliseconds(static_cast<double>(action.DelayMillis()))),
            .ShowInForeground = true,
            .Badge = 1,
            .UserInfo = NewLocalUserInfo(action.ID())};
}

DateTime MobileNotificationsManager::LocalTimeAfter(TimeSpan delay) {
    // Added in UTC and converted afterwards, so the real waiting time is kept. A 24-hour delay
    // from 12:00, the day before clocks go forward by an hour, gives 13:00.
    return (DateTime::UtcNow() + delay).ToLocalTime();
}

std::optional<DateTime> MobileNotificationsManager::FixedDayTrigger(int dayOfWeek, int timeOfDay) {
    const DateTime now = DateTime::Now();
    std::int64_t days = static_cast<std::int64_t>(dayOfWeek) - static_cast<int>(now.DayOfWeek());
    // On a Wednesday, 3, a wish for Monday, 1, gives -2 and so five days ahead.
    if (days < 0) days += 7;
    std::optional<DateTime> time = DaysLater(now.Date(), days, TimeOfDay(timeOfDay));
    // Today's weekday with its time gone by moves on a week: on a Wednesday at 18:00, day 3 at
    // 1630 means next Wednesday. A time equal to now is kept.
    if (time && days <= 0 && *time < now) time = DaysLater(now.Date(), days + 7, TimeOfDay(timeOfDay));
    return time;
}

std::optional<DateTime> MobileNotificationsManager::DaysAfterSessionTrigger(int daysAfter, int timeOfDay) {
    const DateTime now = DateTime::Now();
    std::optional<DateTime> time = DaysLater(now.Date(), daysAfter, TimeOfDay(timeOfDay));
    // With 0 days and 900, a call at 10:00 gives tomorrow at 9:00. The day count is widened before
    // the 1 is added, so the largest int does not overflow.
    if (time && *time < now)
        time = DaysLater(now.Date(), static_cast<std::int64_t>(daysAfter) + 1, TimeOfDay(timeOfDay));
    return time;
}

std::optional<DateTime> MobileNotificationsManager::RemindMeTimeTrigger(int dayOffSet, int timeOfDay) {
    const auto& events = liveevents::LiveEventManager::Current;
    const liveevents::SnakeLiveEvent* next = events ? events->NextPreEventSnakeLiveEvent() : nullptr;
    // The day counts on the player's calendar: a start at midnight UTC falls on the day before to the west of it, and
    // its reminder says that the event begins today.
    const DateTime startDay =
        app::GameTime::ConvertEpochSecondsToSystemDateTime(next ? next->StartDate : 0).ToLocalTime().Date();
    // Both sides are midnights, so this counts whole days: a start three days ahead with an offset
    // of -1 gives 2. Without a next event the start is second 0 of the epoch, in 1970, so with
    // ordinary offsets the time lies in the past and is rejected below.
    const std::int64_t days =
        (startDay - DateTime::Today()).Ticks() / TimeSpan::TicksPerDay + static_cast<std::int64_t>(dayOffSet);
    // The sum is made in 64 bits, so an extreme offset shows up here as out of range instead of
    // wrapping round.
    if (!std::in_range<int>(days)) return std::nullopt;
    const std::optional<DateTime> time = DaysLater(DateTime::Today(), days, TimeOfDay(timeOfDay));
    // Once that day's time has passed, a later day would tell of a start that is not that day's.
    if (!time || *time < DateTime::Now()) return std::nullopt;
    return time;
}

// Shares the rule of DaysAfterSessionTrigger, so a time already past today moves to the next day.
std::optional<Notification> MobileNotificationsManager::DailyRedBadge(int daysAfter, int timeOfDay) {
    const std::optional<DateTime> trigger = DaysAfterSessionTrigger(daysAfter, timeOfDay);
    if (!trigger) return std::nullopt;
    constexpr int Id = static_cast<int>(LocalNotificationType::DailyBadge);
    // Title and body stay empty. The campaign id must remain DailyBadge, as
    // ScheduleLocalNotification lets a record without text through for that id alone.
    return Notification{.Identifier = Id,
                        .TriggerDateTime = *trigger,
                        .ShowInForeground = true,
                        .Badge = 1,
                        .UserInfo = NewLocalUserInfo(Id)};
}

}  // namespace engagement
