#include "ui/shell/global_game_controller.h"

#include <utility>

#include "app/context/log.h"
#include "engagement/rating/rate_me_controller.h"
#include "engine/render/screen.h"
#include "game/match/core_game_controller.h"
#include "game/view/camera_controller.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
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

/// Tenths of a second that the running event's popups wait for an ended board's result to load its art; that load
/// gives up sooner.
constexpr int HeldEventPopupsWaits = 150;

/// The main menu with no popup over it.
bool IsMenuBare() {
    const auto& popups = PopupsManager::Instance;
    return CoreGameController::IsInState(gameState::onEndMenu) && !(popups && popups->IsDisplayingPopup());
}

}  // namespace

void GlobalGameController::Awake() {
    if (current) {
        app::Log::Verbose("GlobalGameController",
                          "Destroying GlobalGameController clone. Only one is allowed per scene!");
        return engine::Destroy(&Owner());
    }
    current = this;
    Owner().KeepAcrossScenes();
}

void GlobalGameController::Start() {
    if (current != this) return;
    engine::Screen::KeepAwake();
    if (const auto& metrics = GlobalGameMetricManager::Instance) metrics->RegisterToMetric(this);
}

void GlobalGameController::onStateChanged() {
    const gameState state = CoreGameController::CurrentState();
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

    using engagement::RateMeController;
    if (ShouldTryToShowRateMePopup() && RateMeController::Current && RateMeController::TryToShowRateMe()) return;
    ShowMainMenuPopups();
}

void GlobalGameController::ShowMainMenuPopups() {
    if (const auto& board = leaderboards::EventLeaderboardManager::current) board->ClaimRewards();
    TryToShowAllEventSkinsUnlockedPopup();
    // What ended speaks before what begins: an ended board's result, on screen or still loading its event's art, goes
    // before the popups of the running event, which come as it closes.
    // The event popups may also hold themselves back, for the theme of the event they announce.
    const auto& outcomes = leaderboards::EventLeaderboardCompletionManager::Current;
    const auto& eventPopups = liveevents::LiveEventPopupManager::Current;
    if (outcomes) outcomes->ShowPendingPopups();
    if (outcomes && outcomes->IsShowingCompletionPopup()) {
        _areEventPopupsHeld = false;
    } else if (outcomes && outcomes->IsLoadingResult()) {
        HoldEventPopups();
    } else if (eventPopups) {
        _areEventPopupsHeld = false;
        eventPopups->TryToShowEventPopup();
        if (eventPopups->IsHoldingPopups()) HoldEventPopups();
    }
    if (!_areEventPopupsHeld) TryToShowSkinsEarnedByLogin();

    NotificationRequestPopupStep step{};
    if (notificationCondition && notificationCondition->TryShouldShowNotificationPermissionRequest(step)) {
        OnNotificationPermissionRequestConditionSatisfied.Invoke(step);
    }
}

bool GlobalGameController::IsMenuStandingAlone() {
    return IsMenuBare() && current && !current->_areEventPopupsHeld;
}

void GlobalGameController::HoldEventPopups() {
    if (!std::exchange(_areEventPopupsHeld, true)) StartRoutine(ShowHeldEventPopups());
}

Routine GlobalGameController::ShowHeldEventPopups() {
    // A popup that shows brings the menu back as it closes, and with it the next pass; a result dropped unshown, or
    // an announcement that shows nothing, leaves the held popups and the day's skin to this.
    const auto told = [] {
        const auto& outcomes = leaderboards::EventLeaderboardCompletionManager::Current;
        const auto& eventPopups = liveevents::LiveEventPopupManager::Current;
        return !(outcomes && outcomes->IsLoadingResult()) && !(eventPopups && eventPopups->IsHoldingPopups());
    };
    for (int wait = 0; !told() && wait < HeldEventPopupsWaits; ++wait) co_await engine::Seconds(0.1f);
    co_await engine::Until(IsMenuBare);
    if (!std::exchange(_areEventPopupsHeld, false)) co_return;
    const auto& eventPopups = liveevents::LiveEventPopupManager::Current;
    if (eventPopups) eventPopups->TryToShowEventPopup();
    if (eventPopups && eventPopups->IsHoldingPopups()) {
        HoldEventPopups();
    } else {
        TryToShowSkinsEarnedByLogin();
    }
}

void GlobalGameController::TryToShowAllEventSkinsUnlockedPopup() {
    const liveevents::SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    if (!event || !ShouldShowEventSkinsUnlockPopup(*event) || !event->IsActive() || !UImanager::current) return;

    UImanager::current->allEventSkinsUnlockedUIModel->UpdateWithSnakeLiveEvent(event);
    CoreGameController::current->SetState(gameState::onAllEventSkinsUnlockedUI);
}

/// The day's login unlocks its skin on the menu, with no match whose results would present it. It comes once the event
/// popups are away, whether the game was launched or woken; a reward popup that closes may have presented it already.
void GlobalGameController::TryToShowSkinsEarnedByLogin() {
    const auto& catalogue = skins::SkinController::Current;
    if (!catalogue || catalogue->SessionUnlocksEarnedByLogin().empty()) return;
    if (IsMenuBare()) CoreGameController::current->SetState(gameState::onUnlockedSkins);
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
