/*
 * Decides when the menus wear an event's look and announces each decision as an UpdateUIEvent.
 * Handlers for events and starting games set the game type, UpdateUI checks that the player is
 * ready for event looks, and ForceUpdateUI builds the message and sends it to the observers. The
 * results screen's leaderboard popup is chosen here too. The banner's tab button works apart from
 * this: it takes its colours from the active event and remembers in the preferences the day on
 * which the player last selected it.
 */
#include "liveevents/theme/live_event_ui_manager.h"

#include "app/auth/authentication_manager.h"
#include "app/config/shared_app_config.h"
#include "app/time/game_time.h"
#include "core/text/color_helper.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/match/core_game_controller.h"
#include "game/match/match_events.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "ui/menus/leaderboards/event_leaderboard_progress_popups.h"
#include "ui/menus/live_events/all_event_skins_unlocked_ui.h"
#include "ui/shell/ui_manager.h"

namespace liveevents {
namespace {

using game::CoreGameController;
using game::GameType;

/// Whether the menus may wear the running event's look. The preference "HasShownEvent" holds the id of the event
/// last introduced to the player. Who has met an event before knows what a look means, so the menus wear the running
/// event's as soon as the banner does, before its popups have introduced it; a player's first event waits for its
/// introduction.
bool HasShownAnEvent() {
    const SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    // The default of 0 means that no event has been introduced yet. With event 12 running, a
    // stored 0 gives false, while 7 or 12 gives true.
    const int shown = engine::Preferences::GetInt("HasShownEvent", 0);
    return event && (shown == event->ID || shown != 0);
}

bool IsMatchRunning() {
    return CoreGameController::current && CoreGameController::current->IsInGame();
}

bool IsEventActive() {
    return LiveEventManager::Current && LiveEventManager::Current->IsEventActive();
}

}  // namespace

// Each registration here needs its counterpart in OnDisable, or the observers would go on calling
// a disabled or destroyed component.
void LiveEventUIManager::OnEnable() {
    app::GlobalObserver::AddObserver<OnFinishLoadingEventAssetsEvent>(this, &LiveEventUIManager::OnEventLoaded);
    LiveEventManager::OnLiveEventLoadedEvent.Add(this, &LiveEventUIManager::DressForEvent);
    app::GlobalObserver::AddObserver<OnLiveEventEndedEvent>(this, &LiveEventUIManager::OnEventEnded);
    app::GlobalObserver::AddObserver<game::OnGameWillStartEvent>(this, &LiveEventUIManager::OnGameWillStart);
}

void LiveEventUIManager::OnDisable() {
    app::GlobalObserver::RemoveObserver<OnFinishLoadingEventAssetsEvent>(this, &LiveEventUIManager::OnEventLoaded);
    LiveEventManager::OnLiveEventLoadedEvent.Remove(this, &LiveEventUIManager::DressForEvent);
    app::GlobalObserver::RemoveObserver<OnLiveEventEndedEvent>(this, &LiveEventUIManager::OnEventEnded);
    app::GlobalObserver::RemoveObserver<game::OnGameWillStartEvent>(this, &LiveEventUIManager::OnGameWillStart);
}

void LiveEventUIManager::DressForEvent() {
    // During a match the game type belongs to that match, set by OnGameWillStart, so an event that
    // loads or ends meanwhile changes neither it nor the menus.
    if (IsMatchRunning()) return;
    gameType = IsEventActive() ? GameType::Event : GameType::Normal;
    UpdateUI();
}

void LiveEventUIManager::OnEventEnded(const OnLiveEventEndedEvent&) {
    if (IsMatchRunning()) return;
    gameType = GameType::Normal;
    UpdateUI();
}

void LiveEventUIManager::OnGameWillStart(const game::OnGameWillStartEvent& event) {
    gameType = event.GameType;
    UpdateUI();
}

bool LiveEventUIManager::ShouldUpdateUI() {
    return player::LocalUser::HasCompletedTutorial() && player::LocalUser::HasPlayedFirstGame() && HasShownAnEvent();
}

// When the player is not ready nothing is sent, so the widgets keep the look they have.
// ForceUpdateUI skips this check, but not those on the event and the running match.
void LiveEventUIManager::UpdateUI() {
    if (current && ShouldUpdateUI()) ForceUpdateUI();
}

void LiveEventUIManager::ForceUpdateUI() {
    if (!current) return;
    UpdateUIEvent event;
    event.gameType = current->gameType;
    if (CanChangeToEventUI() && ShouldChangeToEventUI()) {
        if (const SnakeLiveEvent* priority = PriorityLiveEvent()) event.liveEventUI = &priority->UI;
        // Derived from the pointer, so the flag is not raised when no event was found to supply a
        // look.
        event.isEventActive = event.liveEventUI != nullptr;
    }
    // Sent even when the event's look was refused, which is how listeners learn to return to their
    // default.
    app::GlobalObserver::NotifyObservers(event);
}

// Either the main event is fully ready, its skins included, or several events are allowed at once
// and a leaderboard event is active.
bool LiveEventUIManager::CanChangeToEventUI() {
    if (!LiveEventManager::Current) return false;
    if (IsMainEventReady()) return true;
    return LiveEventManager::MultipleEventsEnabled() && LiveEventManager::Current->ActiveLeaderboardEvent();
}

bool LiveEventUIManager::IsMainEventReady() {
    const LiveEventManager* events = LiveEventManager::Current;
    return events && events->ActiveLiveEvent() && events->IsEventActive() && events->HasSetupLiveEventSkins();
}

bool LiveEventUIManager::ShouldChangeToEventUI() {
    return !IsMatchRunning();
}

SnakeLiveEvent* LiveEventUIManager::PriorityLiveEvent() {
    const LiveEventManager* events = LiveEventManager::Current;
    if (!events) return nullptr;
    return events->ActiveLiveEvent() ? events->ActiveLiveEvent() : events->ActiveLeaderboardEvent();
}

bool LiveEventUIManager::ShouldShowEventLeaderboardProgressPopup() {
    if (!CoreGameController::current || CoreGameController::current->GameType() != GameType::Leaderboard) return false;
    // With a single event, the leaderboard comes after the skins: the popup waits until all of
    // them are unlocked and the player has been shown the popup saying so for this very event.
    // With multiple events these conditions are skipped.
    if (!LiveEventManager::MultipleEventsEnabled()) {
        const LiveEventManager* events = LiveEventManager::Current;
        if (!events || !events->IsEventActive() || !events->AllEventSkinsUnlocked()) return false;
        const SnakeLiveEvent* event = events->ActiveLiveEvent();
        if (!event || !ui::AllEventSkinsUnlockedUI::HasShownAllEventSkinsPopup(event->ID)) return false;
    }
    return leaderboards::EventLeaderboardManager::current &&
           leaderboards::EventLeaderboardManager::ShouldEnableEventLeaderboard();
}

// The completion takes one of two ways: it is handed to the popup, or it is called at once with
// false. Losing it on a new path would stop the chain of the results screen.
void LiveEventUIManager::TryToShowEventLeaderboardProgressPopup(const std::function<void(bool)>& completion) {
    // The popup takes the rest of the results screen's chain and runs it as the player leaves it.
    const auto& router = ui::UImanager::current;
    auto* popup = router && router->eventLeaderboardProgressUI
                      ? router->eventLeaderboardProgressUI->GetComponent<ui::EventLeaderboardProgressPopup>()
                      : nullptr;
    if (app::AuthenticationManager::IsRemoteFeaturesEnabled() && ShouldShowEventLeaderboardProgressPopup() && popup) {
        popup->MenuButtonPressedHandler = completion;
        router->NotifyLEProgressPopupShown();
        return;
    }
    if (completion) completion(false);
}

bool BannerTabButton::IsDotEnabled() {
    return app::SharedAppConfig::Tuning().MultipleEventNotificationDotEnabled;
}

void BannerTabButton::OnEnable() {
    if (!LiveEventManager::Current) return;
    _CurrentEvent = Hold(LiveEventManager::Current->ActiveLiveEvent());
    // Without a live-event manager this is never reached, and the dot stays as the scene set it.
    if (Notification) Notification->Owner().SetActive(IsDotEnabled() && !HasCheckedToday());
}

// Compares days, not elapsed time: a tab checked at 23:50 server time shows its dot again after
// midnight, ten minutes later. A missing or unreadable entry counts as 0, so as not checked.
bool BannerTabButton::HasCheckedToday() const {
    const auto stored =
        engine::ParseNumber<std::int64_t>(engine::Preferences::GetString(EventBannerNotificationTimeStamp));
    return stored.value_or(0) == app::GameTime::ServerTimeTodayMidnightTicksInSecond();
}

void BannerTabButton::SaveTodayTimeStamp() {
    engine::Preferences::SetString(EventBannerNotificationTimeStamp,
                                   std::to_string(app::GameTime::ServerTimeTodayMidnightTicksInSecond()));
}

void BannerTabButton::SetText(const std::string& text) {
    if (ButtonText) ButtonText->text = text;
}

void BannerTabButton::Paint(bool isSelected) {
    Color text = isSelected ? TextColorSelected : TextColorDeselected;
    Color image = isSelected ? ImageColorSelected : ImageColorDeselected;
    // The event's one colour replaces both the text's and the image's; the scene's separate
    // colours serve only when no event is held.
    if (_CurrentEvent) {
        text = image = core::ColorHelper::HexStringToColor(
            isSelected ? _CurrentEvent->UI.MultipleEventsBannerTabColorSelected()
                       : _CurrentEvent->UI.MultipleEventsBannerTabColorDeselected());
    }
    if (ButtonText) ButtonText->color = text;
    if (ButtonImage) ButtonImage->color = image;
}

void BannerTabButton::Select(bool isManual) {
    Paint(true);
    // A selection made by the program only paints the tab. The day is saved and the dot hidden
    // only when the player selects it and dots are enabled.
    if (!isManual || !IsDotEnabled()) return;
    SaveTodayTimeStamp();
    if (Notification) Notification->Owner().SetActive(false);
}

void BannerTabButton::Deselect() {
    Paint(false);
}

}  // namespace liveevents
