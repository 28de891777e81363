#include "ui/shell/global_game_controller.h"

#include <utility>

#include "app/context/log.h"
#include "app/events/global_observer.h"
#include "engagement/rating/rate_me_controller.h"
#include "engine/render/screen.h"
#include "game/match/core_game_controller.h"
#include "game/view/camera_controller.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/base_live_event.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/flights/live_event_flights_manager.h"
#include "liveevents/popups/live_event_popups.h"
#include "player/credits/redeem_credits_popup_manager.h"
#include "player/stats/global_game_metric_manager.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/challenge/daily_skin_challenge_manager.h"
#include "ui/menus/live_events/all_event_skins_unlocked_ui.h"
#include "ui/shell/popups/popups_manager.h"
#include "ui/shell/ui_manager.h"
#include "ui/shell/whats_new_manager.h"

namespace ui {

using game::CoreGameController;
using game::gameState;
using liveevents::LiveEventManager;
using player::GlobalGameMetricManager;

namespace {

/// Seconds that an entry of the menu's popups may hold back those behind it, waiting for its art or its reply.
constexpr float MenuPopupWait = 10.f;

using liveevents::LiveEventPopupManager;

/// The live events' popups, when the menu may show them.
LiveEventPopupManager* EventPopups() {
    return LiveEventPopupManager::CanShowEventPopups() ? LiveEventPopupManager::Current.Get() : nullptr;
}

leaderboards::EventLeaderboardCompletionManager* Outcomes() {
    return leaderboards::EventLeaderboardCompletionManager::Current;
}

/// The popups that introduce an event, announce it or tell of it day by day.
bool IsEventPopupState(gameState state) {
    return state == gameState::onEventStartPopup || state == gameState::onEventTutorialPopup ||
           state == gameState::onEventInfoPopup;
}

int RunningEventID() {
    const liveevents::SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    return event ? event->ID : 0;
}

/// The day's login unlocks its skin on the menu, with no match whose results would present it.
bool HasSkinsEarnedByLogin() {
    const auto& catalogue = skins::SkinController::Current;
    return catalogue && !catalogue->SessionUnlocksEarnedByLogin().empty();
}

}  // namespace

bool GlobalGameController::IsMenuBare() {
    const auto& popups = PopupsManager::Instance;
    // The rating prompt's first step comes a frame after it is asked for.
    return CoreGameController::IsInState(gameState::onEndMenu) && !(popups && popups->IsDisplayingPopup()) &&
           !engagement::RateMeController::IsPromptOpen();
}

/// The order of the menu's popups: the ended event's second try, then its board's result, then the coming and the
/// running event, then the day's skin. Others plug in here as entries of their kind.
void GlobalGameController::AddMenuPopups() {
    using enum MenuPopupQueue::About;
    const auto always = [] { return true; };
    // Only holds the others back, while the live events catch up with the calendar.
    _menuPopups.Add({"events moving on", Ended,
                     [] { return EventPopups() && LiveEventPopupManager::AreEventsMovingOn(); }, [] { return false; },
                     [] {}});
    _menuPopups.Add({"last chance, all skins won", Ended,
                     [] { return EventPopups() && LiveEventPopupManager::ShouldShowLastChanceAllSkinsUnlockedPopup(); },
                     always, [] { LiveEventManager::Current->ShowLastChanceAllSkinsUnlockedPopup(); }});
    _menuPopups.Add({"last chance", Ended,
                     [] {
                         return EventPopups() && (LiveEventPopupManager::ShouldShowLastChanceEventPopup() ||
                                                  LiveEventPopupManager::IsLastChanceOfferWaiting());
                     },
                     &LiveEventPopupManager::IsLastChanceReady, [] { EventPopups()->ShowLastChancePopup(); }});
    _menuPopups.Add({"board result", Ended, [] { return Outcomes() && Outcomes()->HasResultToTell(); },
                     [] { return !Outcomes()->IsWaitingForResult(); }, [] { Outcomes()->ShowPendingPopups(); }});
    _menuPopups.Add({"announcement", Running,
                     [] {
                         return EventPopups() && (LiveEventPopupManager::ShouldShowEventAdPopup() ||
                                                  LiveEventPopupManager::IsAnnouncementWaitingForItsTheme());
                     },
                     [] { return LiveEventPopupManager::ShouldShowEventAdPopup(); },
                     [] { EventPopups()->ShowPreEventPopup(); }});
    _menuPopups.Add({"event start", Running,
                     [] { return EventPopups() && LiveEventPopupManager::ShouldShowStartEventPopup(); }, always,
                     [] { EventPopups()->ShowStartEventPopup(); }});
    _menuPopups.Add({"event info", Running,
                     [] { return EventPopups() && LiveEventPopupManager::ShouldShowEventInfoDaily(); }, always,
                     [] { EventPopups()->ShowEventInfoDaily(); }});
    _menuPopups.Add({"skins of the day", Running, HasSkinsEarnedByLogin, always,
                     [] { CoreGameController::current->SetState(gameState::onUnlockedSkins); }});
    AddPromptAndQuestion();
}

/// Before all others the rating prompt, which never competes with an event's good news, and all of the running event's
/// skins won; after them the question of notifications.
void GlobalGameController::AddPromptAndQuestion() {
    using enum MenuPopupQueue::About;
    const auto always = [] { return true; };
    _menuPopups.Add({"rate me", Player,
                     [] { return ShouldTryToShowRateMePopup() && engagement::RateMeController::IsPromptDue(); }, always,
                     [] { engagement::RateMeController::TryToShowRateMe(); }});
    _menuPopups.Add({"all event skins won", Player, &IsAllEventSkinsUnlockedPopupDue, always,
                     &TryToShowAllEventSkinsUnlockedPopup});
    _menuPopups.Add({"notification permission", Device,
                     [this] {
                         NotificationRequestPopupStep step{};
                         return notificationCondition && !OnNotificationPermissionRequestConditionSatisfied.IsEmpty() &&
                                notificationCondition->TryShouldShowNotificationPermissionRequest(step);
                     },
                     always,
                     [this] {
                         NotificationRequestPopupStep step{};
                         notificationCondition->TryShouldShowNotificationPermissionRequest(step);
                         OnNotificationPermissionRequestConditionSatisfied.Invoke(step);
                     }});
}

void GlobalGameController::AddMenuPopup(MenuPopupQueue::Entry entry) {
    _menuPopups.Add(std::move(entry));
    ShowNextMenuPopupSoon();
}

void GlobalGameController::Awake() {
    if (current) {
        app::Log::Verbose("GlobalGameController",
                          "Destroying GlobalGameController clone. Only one is allowed per scene!");
        return engine::Destroy(&Owner());
    }
    current = this;
    Owner().KeepAcrossScenes();
    AddMenuPopups();
}

void GlobalGameController::OnApplicationPause(bool isPaused) {
    // What came while the game was away may have its turn.
    if (!isPaused) ShowNextMenuPopupSoon();
}

void GlobalGameController::OnEnable() {
    app::GlobalObserver::AddObserver<OnPopupDismissedEvent>(this, &GlobalGameController::OnPopupDismissed);
    liveevents::BaseLiveEvent::OnLoadEnded.Add(this, &GlobalGameController::ShowNextMenuPopupSoon);
    LiveEventPopupManager::OnEventPopupsChanged.Add(this, &GlobalGameController::ShowNextMenuPopupSoon);
    leaderboards::EventLeaderboardCompletionManager::OnResultsChanged.Add(this,
                                                                          &GlobalGameController::ShowNextMenuPopupSoon);
    // The ended event's second try after a return is chosen.
    liveevents::LiveEventFlightsManager::OnConfigurationConfirmed.Add(this,
                                                                      &GlobalGameController::ShowNextMenuPopupSoon);
}

void GlobalGameController::OnDisable() {
    app::GlobalObserver::RemoveObserver<OnPopupDismissedEvent>(this, &GlobalGameController::OnPopupDismissed);
    liveevents::BaseLiveEvent::OnLoadEnded.Remove(this, &GlobalGameController::ShowNextMenuPopupSoon);
    LiveEventPopupManager::OnEventPopupsChanged.Remove(this, &GlobalGameController::ShowNextMenuPopupSoon);
    leaderboards::EventLeaderboardCompletionManager::OnResultsChanged.Remove(
        this, &GlobalGameController::ShowNextMenuPopupSoon);
    liveevents::LiveEventFlightsManager::OnConfigurationConfirmed.Remove(this,
                                                                         &GlobalGameController::ShowNextMenuPopupSoon);
}

void GlobalGameController::OnDestroy() {
    if (current == this) current = nullptr;
}

void GlobalGameController::Start() {
    if (current != this) return;
    engine::Screen::KeepAwake();
    if (const auto& metrics = GlobalGameMetricManager::Instance) metrics->RegisterToMetric(this);
}

void GlobalGameController::onStateChanged() {
    const gameState state = CoreGameController::CurrentState();
    if (state != gameState::onEndMenu) _menuPopups.PutAside();
    // A popup that leads to the next, as a start popup to the tutorial, speaks of the events as the first found them.
    if (!IsEventPopupState(state)) {
        _eventOfPopup = NoEventPopup;
    } else if (_eventOfPopup == NoEventPopup) {
        _eventOfPopup = RunningEventID();
    }
    if (state == gameState::onEndMenu) OnMainMenuEntered();

    if (state == gameState::onEndMenu || state == gameState::onUnlockedSkins ||
        state == gameState::onAllEventSkinsUnlockedUI) {
        DisableTasksAfterPlaying();
    }

    // Any score beats no score.
    GlobalGameMetricManager* metrics = GlobalGameMetricManager::Instance;
    if (state == gameState::inGame && metrics && metrics->GetMetricValue(player::MetricType::Score).Best == 0) {
        reachedHighScore = true;
    }
}

void GlobalGameController::OnMainMenuEntered() {
    reachedHighScore = false;
    WhatsNewManager::OnStateChanged();
    if (const auto& credits = player::RedeemCreditsPopupManager::Current) credits->TryToRewardSkins();
    ShowMainMenuPopups();
}

/// The board's rewards are claimed at each return to the menu; what is told of them, and every other popup, comes in
/// the queue's order.
void GlobalGameController::ShowMainMenuPopups() {
    if (const auto& board = leaderboards::EventLeaderboardManager::current) board->ClaimRewards();
    ShowNextMenuPopup();
}

void GlobalGameController::ShowNextMenuPopup() {
    if (current != this || CloseStaleEventPopup()) return;
    if (!IsMenuBare()) return _menuPopups.PutAside();
    const MenuPopupQueue::Woken woken = _menuPopups.Wake();
    // One wait runs, for the entry that holds the others back now.
    const std::string waitingFor = woken.waitingFor ? woken.waitingFor->name : std::string();
    if (waitingFor != _waitingFor) {
        CancelInvoke(&GlobalGameController::GiveUpWaiting);
        _waitingFor = waitingFor;
        if (!waitingFor.empty()) Invoke(&GlobalGameController::GiveUpWaiting, MenuPopupWait);
    }
}

bool GlobalGameController::CloseStaleEventPopup() {
    if (!IsEventPopupState(CoreGameController::CurrentState()) || RunningEventID() == _eventOfPopup) return false;
    app::Log::Verbose("GlobalGameController", "The event popup on screen speaks of events that have moved on");
    CoreGameController::current->SetState(gameState::onEndMenu);
    return true;
}

void GlobalGameController::GiveUpWaiting() {
    app::Log::Verbose("GlobalGameController", "The menu's popups wait no longer for the " + _waitingFor);
    _menuPopups.GiveUp(std::exchange(_waitingFor, {}));
    ShowNextMenuPopup();
}

/// After the frame's updates, so that those who hear of the same change first (the arena taking a loaded theme, the
/// router closing a popup) have done so.
void GlobalGameController::ShowNextMenuPopupSoon() {
    Invoke(&GlobalGameController::ShowNextMenuPopup, 0.f);
}

/// A popup that closes without leaving the menu starts no new round of the menu's popups; this does.
void GlobalGameController::OnPopupDismissed(const OnPopupDismissedEvent& /*event*/) {
    ShowNextMenuPopupSoon();
}

bool GlobalGameController::IsAllEventSkinsUnlockedPopupDue() {
    const liveevents::SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    return event && ShouldShowEventSkinsUnlockPopup(*event) && event->IsActive() && UImanager::current;
}

void GlobalGameController::TryToShowAllEventSkinsUnlockedPopup() {
    if (!IsAllEventSkinsUnlockedPopupDue()) return;
    UImanager::current->allEventSkinsUnlockedUIModel->UpdateWithSnakeLiveEvent(LiveEventManager::RunningEvent());
    CoreGameController::current->SetState(gameState::onAllEventSkinsUnlockedUI);
}

bool GlobalGameController::ShouldTryToShowRateMePopup() {
    return !ShouldShowAllEventSkinsUnlockedPopup() &&
           !liveevents::LiveEventUIManager::ShouldShowEventLeaderboardProgressPopup();
}

bool GlobalGameController::ShouldShowAllEventSkinsUnlockedPopup() {
    const LiveEventManager* events = LiveEventManager::Current;
    return events && events->IsEventActive() && events->AllEventSkinsUnlocked() &&
           !AllEventSkinsUnlockedUI::HasShownAllEventSkinsPopup();
}

bool GlobalGameController::ShouldShowEventSkinsUnlockPopup(const liveevents::SnakeLiveEvent& event) {
    return event.IsDoneLoading() && event.IsOngoing() && event.AllEventSkinsUnlocked() &&
           !AllEventSkinsUnlockedUI::HasShownAllEventSkinsPopup(event.ID);
}

void GlobalGameController::OnATTPopupShown() {
    game::cameraController::current->HideSnakesAndEatables();
    UImanager::current->DisableUIElements();
}

void GlobalGameController::OnATTPopupDismissed() {
    game::cameraController::current->HideObjectEaterLayer();
    CoreGameController::current->SetState(gameState::onEndMenu);
}

void GlobalGameController::DisableTasksAfterPlaying() {
    if (const auto& challenge = skins::DailySkinChallengeManager::Current) {
        challenge->taskEnabled = false;
        challenge->DisableInGameTaskText();
    }
    if (const auto& task = liveevents::LiveEventInGameTask::Current) task->DisableInGameTaskText();
}

}  // namespace ui
