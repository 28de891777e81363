/*
 * Records in the player's profile which running event a reminder was asked for, and builds the
 * date texts that event screens show. The mark is one logging id: asking for a reminder writes it,
 * and the checks compare it with an event's id, so a newer request replaces the older one. The
 * texts are worked out afresh from the live-event manager on each call, so nothing here holds
 * state of its own.
 */
#include "liveevents/events/live_event_reminder_manager.h"

#include <cmath>

#include "app/time/game_time.h"
#include "engine/base/strings.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/popups/live_event_popup_manager.h"
#include "player/profile/local_user.h"
#include "ui/localization/localization_manager.h"

namespace liveevents {

using app::GameTime;
using player::LocalUser;

void LiveEventReminderManager::OnTriggerReminder() {
    const SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    // The id is copied into the closure, so the update doesn't depend on the event pointer staying
    // valid. Without a running event an empty id replaces the stored one.
    LocalUser::Update([id = event ? event->LoggingID : std::string()] { LocalUser::SetLastPreEventTrigger(id); });
}

bool LiveEventReminderManager::HasTriggeredReminder(std::string_view loggingId) {
    return LocalUser::LastPreEventTrigger() == loggingId;
}

bool LiveEventReminderManager::HasTriggeredReminderInCurrentEvent() {
    const SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    return event && HasTriggeredReminder(event->LoggingID);
}

std::string LiveEventTextHelper::GetReminderString() {
    const LiveEventManager* events = LiveEventManager::Current;
    if (!events || !events->ActiveLiveEvent()) {
        engine::LogInfo("There is no live event to be reminded of");
        return "";
    }
    int days = 0;
    // With no coming event the count stays 0 and the text is still built.
    if (const SnakeLiveEvent* next = events->NextPreEventSnakeLiveEvent()) {
        const double seconds = static_cast<double>(LiveEventPopupManager::RemainingTimeBeforeEventStarts(*next));
        // The division is done in doubles so that the part of a day survives until `ceil`: with
        // days of 86400 seconds, 90000 seconds give about 1.04 and so 2 days.
        days = static_cast<int>(std::ceil(seconds / GameTime::SecondsInADay));
    }
    return ui::LocalizedCount("ReminderDateText", days);
}

std::string LiveEventTextHelper::GetEventDurationString() {
    const SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    if (!event) {
        engine::LogInfo("There is no live event to give the dates of");
        return "";
    }
    return GameTime::FormatLocalTimeSpan(event->StartDate, event->EndDate);
}

std::string LiveEventTextHelper::GetEventDurationString(const SnakeLiveEvent* liveEvent) {
    if (!liveEvent) return "";
    const auto day = [](std::int64_t second) {
        return GameTime::FormatAbbreviatedDate(GameTime::ConvertEpochSecondsToLocalDateTime(second));
    };
    return day(liveEvent->StartDate) + " - " + day(liveEvent->EndDate);
}

}  // namespace liveevents
