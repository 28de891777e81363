/*
 * Decides from the event manager's state, the player's record, the tuning and the server clock
 * which live-event popup is due, and opens it. Callers ask a ShouldShow function first and then
 * call the matching Show method, which for the daily and once-an-event popups also stores the mark
 * that turns the next answer to no. ShowLastChancePopup and ShowStartEventPopup use the manager
 * without a null check, so they rely on that order. Two further answers, IsLastChanceOfferWaiting
 * and AreEventsMovingOn, tell the menu that something is still on its way. TryToShowEventPopup
 * opens nothing itself; it only invokes OnEventPopupsChanged for its listeners.
 */
#include "liveevents/popups/live_event_popup_manager.h"

#include <algorithm>

#include "app/config/shared_app_config.h"
#include "app/events/global_observer.h"
#include "app/prefs/long_pref.h"
#include "app/time/game_time.h"
#include "engine/describe/enum_names.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/events/live_event_reminder_manager.h"
#include "liveevents/popups/live_event_popups.h"
#include "player/profile/local_user.h"
#include "player/toggles/player_toggle_settings.h"
#include "skins/catalogue/skin_controller.h"
#include "ui/menus/live_events/live_event_skin_unlock_popup.h"
#include "ui/shell/end_ui_helper.h"
#include "ui/shell/popups/popups_manager.h"
#include "ui/shell/ui_manager.h"

namespace liveevents {
namespace {

using game::gameState;
using player::LocalUser;

LiveEventManager* Manager() {
    return LiveEventManager::Current;
}

// Null both without a manager and without an active event, so a non-null result also proves that
// Manager() can be used. Several checks below lean on this.
SnakeLiveEvent* ManagerEvent() {
    return Manager() ? Manager()->ActiveLiveEvent() : nullptr;
}

bool IsLastChanceToggleHidden() {
    return player::IsHidden(player::PlayerToggleSettingsHelper::GetState(player::PlayerToggleId::LastChanceEventGame));
}

bool IsInState(gameState state) {
    return game::CoreGameController::IsInState(state);
}

/// An ended Last Chance event whose theme is there.
SnakeLiveEvent* ReadyLastChanceEvent() {
    // The theme counts as there only when the event is ready and no longer loading; an event that
    // still runs gives null here.
    SnakeLiveEvent* event = Manager() ? Manager()->LastChanceEvent() : nullptr;
    return event && event->HasEnded() && event->IsReady() && !event->IsLoading() ? event : nullptr;
}

bool IsDisplayingPopup() {
    return ui::PopupsManager::Instance && ui::PopupsManager::Instance->IsDisplayingPopup();
}

/// The offer's screen is the event screens'; without it there is no offer to make.
bool HasLastChanceScreens() {
    const auto& screens = ui::UImanager::current;
    return screens && screens->LiveEventLastChancePopup;
}

/// The start and pre-event popups share their screens; a popup whose screen is missing is not due.
bool HasStartScreen() {
    const auto& screens = ui::UImanager::current;
    if (!screens) return false;
    // One of two sets of screens is in use, depending on whether multiple events are enabled.
    // Testing the wrong one would call a popup due that has no screen to open.
    return LiveEventManager::MultipleEventsEnabled() ? bool(screens->LiveEventStartUI)
                                                     : bool(screens->NewLiveEventStartUI);
}

bool HasInfoScreen() {
    const auto& screens = ui::UImanager::current;
    if (!screens) return false;
    return LiveEventManager::MultipleEventsEnabled() ? bool(screens->LiveEventInfoUI)
                                                     : bool(screens->NewLiveEventInfoUI);
}

/// The current event is over and ended, and the configuration in force, which is current, dates none to follow it: the
/// events stay as they are until another configuration comes, so nothing is on its way.
bool HasEndedWithNoneToFollow() {
    // The manager is used here before the event is tested, so the caller must have made sure that
    // there is one; AreEventsMovingOn does so in its first line.
    const SnakeLiveEvent* current = ManagerEvent();
    const auto& feature = Manager()->Feature();
    // All parts are needed: an event still marked active has its end to come, a dated event would
    // follow, and until the Last Chance event is known the configuration may not be the current
    // one.
    return current && current->HasEnded() && !current->IsActive() && feature && !feature->DatedEvent() &&
           LiveEventManager::IsLastChanceEventKnown();
}

/// The event that the coming announcement is about, when it is due whether or not its theme is in.
SnakeLiveEvent* EventToAnnounce() {
    // A found event implies a manager, which the lines below use freely. A reminder already
    // triggered in this event takes the announcement's place.
    if (!HasStartScreen() || !ManagerEvent() || LiveEventReminderManager::HasTriggeredReminderInCurrentEvent())
        return nullptr;
    if (!LiveEventAssetHelper::IsDoneLoading()) return nullptr;
    if (Manager()->IsStartingLastChanceGame() || Manager()->IsLastChanceActive()) return nullptr;
    SnakeLiveEvent* next = Manager()->NextPreEventSnakeLiveEvent();
    // With no later event known, the current one is announced, provided that it has not started:
    // the remaining time below is 0 once its start has passed.
    SnakeLiveEvent& announced = next ? *next : *ManagerEvent();
    if (LiveEventPopupManager::RemainingTimeBeforeEventStarts(announced) <= 0) return nullptr;
    // The stored day is a midnight. If today's is 1728000 and that was stored, the popup stays
    // away until midnight becomes 1814400, a day of 86400 seconds later.
    if (LiveEventPopupManager::PreEventPopupLastShown() >= LiveEventPopupManager::ServerTodayMidnight()) return nullptr;
    const bool isOn = app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::PreEventPopup);
    return isOn && announced.IsStartingSoon() ? &announced : nullptr;
}

}  // namespace

void LiveEventPopupManager::OnDestroy() {
    // Awake of a newer instance may already have taken Current; clearing it regardless would lose
    // that one.
    if (Current == this) Current = nullptr;
}

std::int64_t LiveEventPopupManager::ServerTodayMidnight() {
    return app::GameTime::ServerTimeTodayMidnightTicksInSecond();
}

std::int64_t LiveEventPopupManager::PreEventPopupLastShown() {
    // Never shown reads as one second before today's midnight, so it counts as yesterday and the
    // popup is due. With midnight at 1728000 the default is 1727999, which is less.
    return app::GetLongPref(PreEventPopupLastShownKey, ServerTodayMidnight() - 1);
}

void LiveEventPopupManager::SetPreEventPopupLastShown(std::int64_t day) {
    app::SetLongPref(PreEventPopupLastShownKey, day);
}

std::int64_t LiveEventPopupManager::EventPopupLastShown() {
    // The same default as for the announcement: a player without a stored day has not seen the
    // information today.
    return app::GetLongPref(EventInfoLastShownKey, ServerTodayMidnight() - 1);
}

void LiveEventPopupManager::SetEventPopupLastShown(std::int64_t day) {
    app::SetLongPref(EventInfoLastShownKey, day);
}

std::int64_t LiveEventPopupManager::EventPopupLastShownTicks() {
    // Holds a moment on the server clock rather than a midnight. Without a stored value it gives
    // one less than the present, so it still reads as past.
    return app::GetLongPref(EventInfoLastShownTicksKey, app::GameTime::ServerTimeStamp() - 1);
}

void LiveEventPopupManager::SetEventPopupLastShownTicks(std::int64_t second) {
    app::SetLongPref(EventInfoLastShownTicksKey, second);
}

std::int64_t LiveEventPopupManager::RemainingTimeBeforeEventStarts(const SnakeLiveEvent& liveEvent) {
    // Clamped so that a started event gives 0 and not a negative time. A start at 1000 gives 60
    // when the clock says 940, and 0 when it says 1010.
    return std::max<std::int64_t>(0, liveEvent.StartDate - app::GameTime::ServerTimeStamp());
}

bool LiveEventPopupManager::HasShownStartEventPopupForCurrentEvent() {
    const SnakeLiveEvent* event = ManagerEvent();
    // Just the ID of the event introduced last is kept, so a new event with another ID is due for
    // its start popup without anything being reset.
    return event && engine::Preferences::GetInt(HasShownStartEventPopupForEventIDKey, 0) == event->ID;
}

void LiveEventPopupManager::TryToResetLiveEventTutorialPopup() {
    const SnakeLiveEvent* event = ManagerEvent();
    // The flag belongs to the event whose tutorial was last recorded. It is cleared when another
    // event is current, and left alone for the same one, or the tutorial would come up again.
    if (!event || event->ID == LocalUser::LastTutorialEventId()) return;
    // With the flag already clear there is nothing to change, so the player's record is not
    // updated.
    if (!LocalUser::HasShownCurrentLiveEventTutorial()) return;
    LocalUser::Update([] { LocalUser::SetHasShownCurrentLiveEventTutorial(false); });
}

void LiveEventPopupManager::TryToShowEventPopup() {
    OnEventPopupsChanged.Invoke();
}

bool LiveEventPopupManager::CanShowEventPopups() {
    return LocalUser::HasPlayedFirstGame() && IsInState(gameState::onEndMenu) &&
           !ui::EndUIHelper::ShouldShowClassicEndUI();
}

bool LiveEventPopupManager::ShouldShowLastChanceAllSkinsUnlockedPopup() {
    if (!app::SharedAppConfig::Tuning().LastChanceUnlockAllSkinsPopup || IsLastChanceToggleHidden()) return false;
    if (!HasLastChanceScreens() || !ui::UImanager::current->lastChanceAllSkinsUnlockedPopup) return false;
    const SnakeLiveEvent* event = ReadyLastChanceEvent();
    if (!event || !event->IsAllEventSkinsUnlockedIncludingBoss()) return false;
    // IDs are compared by order here: once shown for event 12, the popup stays away for 12 and
    // lower and is due again for 13. The offer below compares for equality instead.
    if (LocalUser::LastShownLastChancAllSkinsUnlockedPopupEventID() >= event->ID) return false;
    return Manager()->IsLastChanceSetupValid();
}

// The offer is due now: its theme is in, the player qualifies, and neither a popup nor a match is
// in the way. While a popup is in the way, IsLastChanceOfferWaiting can answer yes in its stead.
bool LiveEventPopupManager::ShouldShowLastChanceEventPopup() {
    if (IsLastChanceToggleHidden() || !HasLastChanceScreens()) return false;
    const SnakeLiveEvent* event = ReadyLastChanceEvent();
    if (!event || event->ID == LocalUser::LastShownLastChanceEventID()) return false;
    if (Manager()->IsStartingLastChanceGame() || !LiveEventHelper::IsUserQualifiedForLastChance(event)) return false;
    // With the event's skins all unlocked, the boss is what remains to be played for, so the
    // player must qualify for that.
    if (event->IsAllEventSkinsUnlocked() && !Manager()->IsQualifiedForLastChanceBoss()) return false;
    if (IsDisplayingPopup() || !Manager()->IsLastChanceSetupValid()) return false;
    return !IsInState(gameState::inGame);
}

bool LiveEventPopupManager::IsLastChanceOfferWaiting() {
    if (IsLastChanceToggleHidden() || !HasLastChanceScreens() || !Manager()) return false;
    if (Manager()->IsStartingLastChanceGame()) return false;
    // Until the answer, any event that ended while the app was away may be the one: what ended later waits for it.
    if (!LiveEventManager::IsLastChanceEventKnown()) return true;
    const SnakeLiveEvent* event = Manager()->LastChanceEvent();
    // An event recorded as shown is settled, whether the offer was opened or was blocked for a new
    // user in ShowLastChancePopup.
    if (!event || !event->HasEnded() || event->ID == LocalUser::LastShownLastChanceEventID()) return false;
    if (!LiveEventHelper::IsUserQualifiedForLastChance(event)) return false;
    // A player who came after the event ended is never offered it.
    if (Manager()->ShouldBlockForNewUser()) return false;
    // A loading theme is enough to wait for. The setup check further down is reached only with the
    // theme in.
    if (event->IsLoading()) return true;
    // Ready with no popup on screen is not waiting: ShouldShowLastChanceEventPopup answers for
    // that case. Not ready and not loading means there is no theme on its way.
    if (!event->IsReady() || !IsDisplayingPopup()) return false;
    if (event->IsAllEventSkinsUnlocked() && !Manager()->IsQualifiedForLastChanceBoss()) return false;
    return Manager()->IsLastChanceSetupValid();
}

bool LiveEventPopupManager::AreEventsMovingOn() {
    // Without the server's time the dates below cannot be judged, so the answer is no and the menu
    // is not held up.
    if (!Manager() || !app::GameTime::IsServerTimeAvailable()) return false;
    // Each look at the calendar while the current event loads, or waits for the next to be known, puts the arena back
    // to its plain look.
    const LiveEventState state = Manager()->EventState();
    if (state == LiveEventState::Loading) return true;
    // An event that should end counts as moving, except when nothing is dated after it. Without
    // that exception the answer would stay yes until another configuration came.
    if (state == LiveEventState::ShouldEnd && !HasEndedWithNoneToFollow()) return true;
    const std::vector<SnakeLiveEvent*> events = Manager()->EnabledLiveEvents();
    if (const SnakeLiveEvent* current = ManagerEvent()) {
        // The dates say that the event runs but it has not been activated. It counts when its
        // theme is loading or in; with neither, waiting for it could go on until its end.
        const bool isStarting =
            current->IsOngoing() && !current->IsActive() && (current->IsLoading() || current->IsReady());
        // The current event is over by its dates while another enabled one already runs, so a
        // change of event is ahead.
        const bool isNextWaiting = current->HasEnded() && std::ranges::any_of(events, [](const SnakeLiveEvent* event) {
                                       return event->IsOngoing();
                                   });
        // The last case is an event past its end that is still marked active.
        if (isStarting || isNextWaiting || (current->IsActive() && current->HasEnded())) return true;
    }
    const std::int64_t now = app::GameTime::ServerTimeStamp();
    // At exactly the end second the event is neither running nor over. With an end at 1000 this
    // holds at 1000, but not at 999 or 1001.
    return std::ranges::any_of(events, [now](const SnakeLiveEvent* event) { return event->EndDate == now; });
}

bool LiveEventPopupManager::IsLastChanceThemeLoading() {
    const SnakeLiveEvent* event = Manager() ? Manager()->LastChanceEvent() : nullptr;
    return event && event->IsLoading();
}

bool LiveEventPopupManager::IsLastChanceReady() {
    return !IsLastChanceThemeLoading() && LiveEventManager::IsLastChanceEventKnown();
}

// Sets the game up for the step first and opens the popup only if that worked. The step is read
// once, so that setup and popup are about the same one.
void LiveEventPopupManager::ShowLastChancePopup() {
    SnakeLiveEvent* event = Manager()->LastChanceEvent();
    const LastChanceStep step = Manager()->GetLastChanceStep();
    switch (Manager()->TryToSetupLastChanceGame(step)) {
        case LastChancePopupShowResult::BlockedForNewUser:
            // The event is recorded as shown although no popup opened. The offer check then turns
            // it down by ID, instead of trying the setup again each time the menu asks.
            LocalUser::Update([id = event->ID] { LocalUser::SetLastShownLastChanceEventID(id); });
            return;
        case LastChancePopupShowResult::Ok: return Manager()->ShowLastChancePopup(event, step);
        // Nothing is recorded on a failed setup, so the offer can still be due later.
        default: engine::LogError("Unable to set up LastChance for step {}", engine::EnumName(step));
    }
}

bool LiveEventPopupManager::ShouldShowEventAdPopup() {
    // Shares its conditions with IsAnnouncementWaitingForItsTheme; the two differ only in whether
    // the theme is ready or loading.
    const SnakeLiveEvent* announced = EventToAnnounce();
    return announced && announced->IsReady();
}

bool LiveEventPopupManager::IsAnnouncementWaitingForItsTheme() {
    const SnakeLiveEvent* announced = EventToAnnounce();
    return announced && announced->IsLoading();
}

void LiveEventPopupManager::ShowPreEventPopup() {
    ui::UImanager::ShowPreEventPopup();
    // Stores the midnight and not the moment, to match the comparison in EventToAnnounce.
    SetPreEventPopupLastShown(ServerTodayMidnight());
}

bool LiveEventPopupManager::ShouldShowStartEventPopup() {
    // The start popup needs an active event whose skins are set up, on top of loaded assets; the
    // stored ID then limits it to once an event.
    if (!HasStartScreen() || !LocalUser::HasPlayedFirstGame() || !ManagerEvent() ||
        !LiveEventAssetHelper::IsDoneLoading() || !Manager()->IsEventActive() || !Manager()->HasSetupLiveEventSkins() ||
        HasShownStartEventPopupForCurrentEvent()) {
        return false;
    }
    // The tutorial that stands in for the start popup only opens over no other popup; until it can, neither counts as
    // shown, or the event would never be introduced.
    const bool tutorialTakesItsPlace =
        app::SharedAppConfig::Tuning().MergedEventAndTutorialPopup && !LocalUser::HasShownCurrentLiveEventTutorial();
    // Another popup on screen delays the start popup only when the tutorial takes its place.
    return !(tutorialTakesItsPlace && IsDisplayingPopup());
}

// Writes both records: the day decides whether the daily information is due, the other keeps the
// exact moment.
void LiveEventPopupManager::MarkEventInfoShown() {
    SetEventPopupLastShown(ServerTodayMidnight());
    SetEventPopupLastShownTicks(app::GameTime::ServerTimeStamp());
}

void LiveEventPopupManager::ShowStartEventPopup() {
    Manager()->SetHasShownLiveEvent();
    ui::UImanager::ShowLiveEventStartPopup();
    engine::Preferences::SetInt(HasShownStartEventPopupForEventIDKey, ManagerEvent()->ID);
    // The start popup counts as today's information too, so the daily popup does not follow it on
    // the same server day.
    MarkEventInfoShown();
}

bool LiveEventPopupManager::ShouldShowEventInfoDaily() {
    // A strict comparison with today's midnight: once MarkEventInfoShown has stored that midnight,
    // this stays false until the server's day changes.
    return HasInfoScreen() && LocalUser::HasCompletedTutorial() && Manager() && Manager()->IsEventActive() &&
           Manager()->ActiveSkin() && LiveEventAssetHelper::IsDoneLoading() && Manager()->HasSetupLiveEventSkins() &&
           EventPopupLastShown() < ServerTodayMidnight();
}

void LiveEventPopupManager::ShowEventInfoDaily() {
    // Set before the popup is opened, so that the screen can already tell a daily reminder from an
    // opening by the player.
    if (const auto& screens = ui::UImanager::current) screens->IsInLiveEventPopupDailyReminder = true;
    ui::UImanager::ShowLiveEventInfoPopup(nullptr);
    MarkEventInfoShown();
}

void LiveEventPopupManager::TryToShowLiveEventTutorialPopup() {
    // The tutorial comes after the start popup of the same event, and only where tuning merges the
    // two.
    const bool isDue = HasShownStartEventPopupForCurrentEvent() &&
                       app::SharedAppConfig::Tuning().MergedEventAndTutorialPopup && Manager() &&
                       Manager()->IsEventActive() && !LocalUser::HasShownCurrentLiveEventTutorial();
    if (isDue) {
        Manager()->ShowLiveEventRewardVideo();
        MarkEventInfoShown();
    }
    // Called in either case. When the tutorial was just shown, today's information has been marked
    // as shown, so this does not open a second popup over it.
    TryToShowEventInfoDaily();
}

void LiveEventPopupManager::TryToShowEventInfoDaily() {
    if (ShouldShowEventInfoDaily()) ShowEventInfoDaily();
}

bool LiveEventPopupManager::ShouldShowUnlockedEventSkinPopup() const {
    const auto& match = game::CoreGameController::current;
    return Manager() && Manager()->IsEventActive() && match && match->GameType() == game::GameType::Event &&
           Manager()->ActiveSkin() && IsInState(gameState::inGame);
}

bool LiveEventPopupManager::CanShowEventSkinUnlockedPopupForSkin(const skins::Skin& skin) {
    // Boss skins get the toast only while the event leaderboard is off; event skins get it either
    // way.
    return skin.SkinType == skins::SkinType::Event ||
           (skin.SkinType == skins::SkinType::Boss && !SnakeLiveEvent::EventLeaderboardEnabled());
}

void LiveEventPopupManager::ShowUnlockedEventSkinPopup(int skinID) const {
    const auto& catalogue = skins::SkinController::Current;
    const skins::SkinPtr skin = catalogue ? catalogue->GetSkin(skinID) : nullptr;
    ui::LiveEventSkinUnlockPopup* toast = ui::LiveEventSkinUnlockPopup::current;
    if (!skin || !toast) return;
    const skins::SkinPtr boss = Manager() ? Manager()->LastChanceBossSkin() : nullptr;
    // The boss of a running Last Chance game is let through whatever its skin type and the
    // leaderboard setting, as the rule above could turn it down.
    const bool isLastChanceBoss = Manager() && Manager()->IsLastChanceActive() && boss && boss->ID == skinID;
    if (!isLastChanceBoss && !CanShowEventSkinUnlockedPopupForSkin(*skin)) return;
    toast->Setup(skin);
    toast->ShowPopup();
}

}  // namespace liveevents
