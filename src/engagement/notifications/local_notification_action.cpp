/*
 * Works out the text, the delay and the enabling of the reminders defined in code, and starts the
 * scheduling of both these and the configured ones. The scheduler walks the configuration rows or
 * takes the active live event, has MobileNotificationsManager build a record from each, and hands
 * that record back to it to be scheduled. Delays are computed in seconds and turned into
 * milliseconds at the end. The two live event reminders hold a reference to their event, so it
 * must outlive them.
 */
#include "engagement/notifications/local_notification_action.h"

#include "app/config/player_rows.h"
#include "app/config/shared_app_config.h"
#include "app/context/application_info.h"
#include "app/device/device_info.h"
#include "app/prefs/prefs_manager.h"
#include "app/time/game_time.h"
#include "engagement/notifications/local_notification_type.h"
#include "engagement/notifications/mobile_notifications_manager.h"
#include "engine/base/strings.h"
#include "liveevents/events/live_event_manager.h"
#include "ui/localization/localization_manager.h"

namespace engagement {
namespace {

using app::GameTime;

constexpr std::int64_t SecondsInADay = MoreMassLocalNotification::SecondsInADay;
/// Saturday 16:00, in seconds after midnight.
constexpr std::int64_t WeeklyReminderTime = 57600;

std::string Localized(std::string_view key) {
    return ui::LocalizationManager::Instance().GetLocalizedText(key, "");
}

// Weekdays run from 0, Sunday, to 6, Saturday. Parts that are no number or lie outside that range
// are dropped, so "1, 9,x" gives just 1. A repeated day stays in the list, which does no harm as
// the list is only searched for a match.
std::vector<int> CanceledDaysForNotification() {
    std::vector<int> days;
    for (const std::string_view part :
         engine::Split(app::SharedAppConfig::Tuning().CanceledDaysForLocalMoreMassNotif, ',')) {
        const auto day = engine::ParseNumber<int>(engine::Trim(part));
        if (day && *day >= 0 && *day <= 6) days.push_back(*day);
    }
    return days;
}

// Tests the weekday on which the delay ends, not today's.
bool IsScheduledDayACanceledDay(std::int64_t delaySeconds, const std::vector<int>& canceled) {
    const core::DateTime day =
        GameTime::ConvertEpochSecondsToSystemDateTime(GameTime::EpochTicksInSecond() + delaySeconds);
    return std::ranges::count(canceled, static_cast<int>(day.DayOfWeek())) > 0;
}

// Asks IsEnabled first, since CreateNotification does not, so text and delay are worked out just
// for a reminder that is due to be scheduled.
void ScheduleIfEnabled(const LocalNotificationAction& action) {
    if (action.IsEnabled())
        MobileNotificationsManager::ScheduleLocalNotification(MobileNotificationsManager::CreateNotification(action));
}

}  // namespace

std::string MoreMassLocalNotification::Title() const {
    return Localized("PowerUpText");
}

std::string MoreMassLocalNotification::Message() const {
    std::string message = Localized("BigSnakeNoticationDescriptionText");
    if (app::SystemInfoUtility::SystemVersion() != "21") message += " \U0001F40D";
    return message;
}

// A debug build waits one minute and pays no heed to the cancelled weekdays.
std::int64_t MoreMassLocalNotification::DelayMillis() const {
    return app::BuildInfo::IsDebugBuild() ? 60000 : ScheduleLocalNotification();
}

std::int64_t MoreMassLocalNotification::ScheduleLocalNotification() {
    const std::vector<int> canceled = CanceledDaysForNotification();
    std::int64_t delay = app::SharedAppConfig::Tuning().TimeBeforeMoreMassLocalNotification;
    // The bound ends the loop even if all seven weekdays are cancelled. With Monday and Tuesday
    // cancelled, a delay that ends on a Monday grows by two days, to Wednesday.
    for (int added = 0; added < NumberOfDaysInAWeek - 1 && IsScheduledDayACanceledDay(delay, canceled); ++added) {
        delay += SecondsInADay;
    }
    return delay * 1000;
}

std::int64_t MoreMassLocalNotification::RescheduleNotification(std::int64_t delaySeconds) {
    const std::vector<int> canceled = CanceledDaysForNotification();
    int added = 0;
    // The first day is added before any test, as the old time must not be kept. From a Monday with
    // Tuesday cancelled, the result is Wednesday, 172800 seconds later. At most six days are
    // added.
    do {
        delaySeconds += SecondsInADay;
    } while (++added < NumberOfDaysInAWeek - 1 && IsScheduledDayACanceledDay(delaySeconds, canceled));
    return delaySeconds;
}

// Counts the parts between commas before any parsing, so repeated or unreadable entries count too.
bool MoreMassLocalNotification::IsNumberOfCanceledDaysValid() {
    return engine::Split(app::SharedAppConfig::Tuning().CanceledDaysForLocalMoreMassNotif, ',').size() <
           static_cast<std::size_t>(NumberOfDaysInAWeek);
}

bool EventSkinReminderLocalNotification::IsEnabled() const {
    return _event.IsActive() && _event.IsOngoing() && !_event.IsPastAllEventNotificationDates() &&
           !_event.AllEventSkinsUnlocked();
}

std::string EventSkinReminderLocalNotification::Title() const {
    return Localized("LiveEventEndingSoonText");
}

std::string EventSkinReminderLocalNotification::Message() const {
    return Localized("LiveEventSkinReminderText");
}

std::int64_t EventSkinReminderLocalNotification::DelayMillis() const {
    // With every date past the nearest one is the largest number, which milliseconds cannot hold.
    const std::int64_t seconds =
        std::max<std::int64_t>(0, _event.NearestEventSkinReminderNotificationDate() - GameTime::GetCurrentTimestamp());
    // The bound keeps the product within 64 bits. A date 90 seconds ahead gives 90000, and one
    // already past gives 0 through the max above.
    return seconds < std::numeric_limits<std::int64_t>::max() / 1000 ? seconds * 1000
                                                                     : std::numeric_limits<std::int64_t>::max();
}

bool WeeklyLiveEventLocalNotification::IsEnabled() const {
    const std::int64_t sendAt =
        GameTime::ServerTimeNowWithTimezoneOffsetTicksInSecond() + SecondsBeforeSendingNotification();
    // The event must still be running when the reminder would appear; an end at exactly that
    // second passes.
    return _event.IsActive() && _event.IsOngoing() && !_event.AllEventSkinsUnlocked() && _event.EndDate >= sendAt;
}

std::string WeeklyLiveEventLocalNotification::Title() const {
    const std::string& title = _event.Localization.LocalizedEventTitle;
    // Without an event title both this and the message are empty, and ScheduleLocalNotification
    // then refuses the record.
    return title.empty() ? "" : engine::ReplaceAll(Localized("WeeklyEventNotificationTitle"), "{0}", title);
}

std::string WeeklyLiveEventLocalNotification::Message() const {
    const std::string& title = _event.Localization.LocalizedEventTitle;
    return title.empty() ? "" : engine::ReplaceAll(Localized("WeeklyEventNotificationMessage"), "{0}", title);
}

// On a Wednesday at 10:00 this gives three days and six hours, 280800 seconds. At exactly 16:00 on
// a Saturday it gives 0.
std::int64_t WeeklyLiveEventLocalNotification::SecondsBeforeSendingNotification() {
    const core::DateTime shiftedNow = GameTime::ServerTimeNowWithTimezoneOffset();
    const int weekday = static_cast<int>(shiftedNow.DayOfWeek());
    // Both sides on the shifted clock, so the reminder comes at 16:00 of the player's Saturday.
    std::int64_t seconds = GameTime::ServerTimeTodayWithTimezoneOffset() + (6 - weekday) * SecondsInADay +
                           WeeklyReminderTime - GameTime::ServerTimeNowWithTimezoneOffsetTicksInSecond();
    // Negative just on a Saturday after 16:00: at 17:00 the sum is -3600, and a week more makes it
    // 601200.
    if (seconds < 0) seconds += 7 * SecondsInADay;
    return seconds;
}

void LocalNotificationScheduler::ScheduleLocalNotifications() {
    const app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig();
    if (!config) return;
    // A copy, since a configuration update may replace the list while a listener of a report runs.
    const auto rows = config->LocalNotificationConfig;
    for (const auto& row : rows) {
        if (!row->Enabled) continue;
        // This trigger type alone needs the player's opt-in; rows of the other types go on without
        // it.
        if (row->TriggerType == static_cast<int>(LocalNotificationTriggerType::LERemindMe) &&
            !app::PrefsManager::HasOptInRemindMeForNextEvent()) {
            continue;
        }
        // A row that yields no record is passed over and the loop goes on with the next.
        if (auto notification = MobileNotificationsManager::CreateNotification(*row)) {
            MobileNotificationsManager::ScheduleLocalNotification(*notification);
        }
    }
}

void LocalNotificationScheduler::ScheduleActiveLiveEventNotifications() {
    const auto& events = liveevents::LiveEventManager::Current;
    const liveevents::SnakeLiveEvent* event = events ? events->ActiveLiveEvent() : nullptr;
    if (!event) return;
    // Both reminders are temporaries used up within their own statement, so the event need not
    // outlive this call. Each is checked by itself, and one may be scheduled without the other.
    ScheduleIfEnabled(EventSkinReminderLocalNotification(*event));
    ScheduleIfEnabled(WeeklyLiveEventLocalNotification(*event));
}

void LocalNotificationScheduler::CancelAllScheduledLocalNotification() {
    MobileNotificationsManager::CancelAllScheduledNotifications();
}

}  // namespace engagement
