#include "engagement/notifications/outdated_notifications.h"

#include <map>

#include "app/config/shared_app_config.h"
#include "core/time/date_times.h"
#include "engagement/notifications/local_notification_type.h"
#include "engagement/notifications/mobile_notifications_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "skins/catalogue/skin.h"
#include "skins/quests/skin_quest_system.h"

namespace engagement {
namespace {

using core::DateTime;

/// A reminder that came while none of the events known ran speaks of none of them, and stays.
bool HaveItsEventsEnded(const Notification& notification, DateTime now, std::span<const EventRun> events) {
    const DateTime fired = notification.TriggerDateTime.ToUniversalTime();
    const DateTime utcNow = now.ToUniversalTime();
    bool ranThen = false;
    for (const EventRun& run : events) {
        if (fired < run.start || fired >= run.end) continue;
        if (utcNow < run.end) return false;
        ranThen = true;
    }
    return ranThen;
}

bool HasMomentPassed(const Notification& notification, DateTime now, std::int64_t questSlotSeconds,
                     std::span<const EventRun> events, std::optional<int> questSkin) {
    switch (static_cast<LocalNotificationType>(notification.UserInfo.CampaignId)) {
        // The quests may come round again; where they are not known, a slot lasts so long in real time, whatever the
        // wall clock does meanwhile.
        case LocalNotificationType::SkinQuest:
            if (questSkin) return notification.Identifier - SkinQuestIdOffset != *questSkin;
            return now.ToUniversalTime() >=
                   notification.TriggerDateTime.ToUniversalTime().AddSeconds(static_cast<double>(questSlotSeconds));
        // "Today's challenge is ready", "the event begins today".
        case LocalNotificationType::SkinChallenge:
        case LocalNotificationType::LERemindMe: return notification.TriggerDateTime.Date() < now.Date();
        // "The event ends soon", "the event board is moving".
        case LocalNotificationType::EventEndsSoon:
        case LocalNotificationType::WeeklyLiveEvent:
        case LocalNotificationType::EventLeaderboard: return HaveItsEventsEnded(notification, now, events);
        default: return false;
    }
}

}  // namespace

std::vector<int> OutdatedNotifications(std::span<const Notification> displayed, DateTime now,
                                       std::int64_t questSlotSeconds, std::span<const EventRun> events,
                                       std::optional<int> questSkin) {
    std::vector<int> outdated;
    // The newest still holding of each kind, by its place in `displayed`.
    std::map<int, std::size_t> newest;
    for (std::size_t index = 0; index < displayed.size(); ++index) {
        const Notification& notification = displayed[index];
        if (!NotificationExtensions::IsLocal(notification)) continue;
        if (HasMomentPassed(notification, now, questSlotSeconds, events, questSkin)) {
            outdated.push_back(notification.Identifier);
            continue;
        }
        const int kind = notification.UserInfo.CampaignId;
        if (kind == static_cast<int>(LocalNotificationType::None)) continue;
        const auto [kept, isFirst] = newest.try_emplace(kind, index);
        if (isFirst) continue;
        if (displayed[kept->second].TriggerDateTime <= notification.TriggerDateTime) {
            outdated.push_back(displayed[std::exchange(kept->second, index)].Identifier);
        } else {
            outdated.push_back(notification.Identifier);
        }
    }
    return outdated;
}

namespace {

/// The events of the table and those that ended before it was last read.
std::vector<EventRun> KnownEventRuns() {
    std::vector<EventRun> runs;
    const auto& manager = liveevents::LiveEventManager::Current;
    if (!manager) return runs;
    const auto add = [&](const liveevents::SnakeLiveEvent& event) {
        runs.push_back({core::DateTimes::FromUnixSeconds(static_cast<double>(event.StartDate)),
                        core::DateTimes::FromUnixSeconds(static_cast<double>(event.EndDate))});
    };
    for (const liveevents::SnakeLiveEvent* event : manager->EnabledLiveEvents()) add(*event);
    for (const auto& event : manager->PreviousLiveEvents()) add(*event);
    return runs;
}

std::optional<int> RunningQuestSkin() {
    const skins::SkinQuestSystem* quests = skins::SkinQuestSystem::Current;
    const skins::SkinQuest* quest = quests ? quests->CurrentSkinQuest() : nullptr;
    if (!quest || !quest->SkinToUnlock) return std::nullopt;
    return quest->SkinToUnlock->ID;
}

}  // namespace

void PutAwayOutdatedNotifications() {
    const std::vector<Notification> displayed = MobileNotificationsManager::GetAllDisplayedNotifications();
    for (const int id :
         OutdatedNotifications(displayed, DateTime::Now(), app::SharedAppConfig::Tuning().LimitedSkinQuestTimeSeconds,
                               KnownEventRuns(), RunningQuestSkin())) {
        MobileNotificationsManager::CancelDisplayedNotificationById(id);
    }
}

}  // namespace engagement
