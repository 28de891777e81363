/*
 * Decides whether now is the time to ask for notifications, and on which occasion. The general
 * conditions come first: the feature is on, notifications are still off and the cooldown is over.
 * Then the occasions are tried in a fixed order, and the first that has come and was not used
 * before wins. It records nothing itself, so asking again gives the same answer until the stored
 * state changes.
 */
#include "ui/shell/notification_permission_request_condition.h"

#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "app/time/game_time.h"
#include "engine/base/strings.h"
#include "liveevents/events/live_event_manager.h"
#include "player/settings/global_game_settings.h"
#include "player/stats/global_game_metric_manager.h"
#include "skins/challenge/daily_skin_challenge_manager.h"

namespace ui {
namespace {

constexpr int NormalGamesBeforeAsking = 10;

bool IsFeatureEnabled() {
    return app::SharedAppConfig::IsGameUIFeatureOn(app::GameUIEnableFeatureConstants::NotifConsentPopupsEnable);
}

bool IsNotificationEnabled() {
    const player::GlobalGameSettings* settings = player::GlobalGameSettings::Instance;
    return settings && settings->IsNotificationsEnabled();
}

bool HasShownPopupBefore(NotificationRequestPopupStep step) {
    return app::PrefsManager::HasShownNotifConsentBefore(step);
}

bool IsNormalGame10GamesFinished() {
    return player::GlobalGameMetricManager::ValueOf(player::MetricType::GamesAI).Total >= NormalGamesBeforeAsking;
}

bool IsDailySkinChallengeTodayFinished() {
    const skins::DailySkinChallengeManager* challenge = skins::DailySkinChallengeManager::Current;
    return challenge && challenge->IsChallengeDoneToday();
}

bool IsLiveEventStep1Finished() {
    const liveevents::LiveEventManager* events = liveevents::LiveEventManager::Current;
    return events && (events->AllEventSkinsUnlocked() || events->CurrentActiveSkinIndex() > 0);
}

}  // namespace

void NotificationPermissionRequestCondition::OnEnable() {
    const std::string& configured = app::SharedAppConfig::Tuning().NotifConsentCooldownSeconds;
    // A text that is no number leaves the field as it was: 259,200 seconds, which is three days,
    // unless the scene set another value.
    _cooldownSeconds = engine::ParseNumber<std::int64_t>(configured).value_or(_cooldownSeconds);
}

bool NotificationPermissionRequestCondition::IsOnCooldown() const {
    const std::int64_t lastRequest = app::PrefsManager::GetPermissionRequestTimestamp();
    // The limit itself still blocks: with 259,200, a request exactly that many seconds old is on
    // cooldown, and one second more ends it.
    return lastRequest <= 0 || app::GameTime::EpochTicksInSecond() - lastRequest <= _cooldownSeconds;
}

bool NotificationPermissionRequestCondition::TryShouldShowNotificationPermissionRequest(
    NotificationRequestPopupStep& step) const {
    using enum NotificationRequestPopupStep;
    // Set before the first return, so that the caller finds a defined value even when the answer
    // is false.
    step = NormalGame;
    if (!IsFeatureEnabled() || IsNotificationEnabled() || IsOnCooldown()) return false;

    const std::pair<NotificationRequestPopupStep, bool (*)()> occasions[] = {
        {NormalGame, IsNormalGame10GamesFinished},
        {DailyChallenge, IsDailySkinChallengeTodayFinished},
        {LiveEventGame, IsLiveEventStep1Finished},
    };
    for (const auto& [occasion, hasCome] : occasions) {
        // With 12 games played, NormalGame already shown and today's challenge done, the loop
        // passes over the first occasion and picks DailyChallenge.
        if (HasShownPopupBefore(occasion) || !hasCome()) continue;
        step = occasion;
        return true;
    }
    return false;
}

}  // namespace ui
