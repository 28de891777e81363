/*
 * Runs two event leaderboard popups: one offers a single game and shows the boss skin, the other
 * lists scores after a fetch. Each takes the back key while enabled, and on disable gives it up
 * and announces its dismissal. The first paints itself from an event it looks up on enable; the
 * second shows a spinner, requests scores and fills its list when the fetch event arrives. Leaving
 * passes through the hide animation to the menu, or in the progress popup to a handler stored
 * beforehand, while the play buttons go directly to the leaderboard video.
 */
#include "ui/menus/leaderboards/event_leaderboard_progress_popups.h"

#include "analytics/events/vocabulary.h"
#include "analytics/log_manager.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/theme/live_event_title_controller.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/menu/ui_skin_item.h"
#include "skins/menu/ui_skin_item_manager.h"
#include "ui/menus/leaderboards/event_board_look.h"
#include "ui/sound_manager.h"

namespace ui {
namespace {

using leaderboards::EventLeaderboardManager;
using liveevents::LiveEventManager;
using liveevents::SnakeLiveEvent;

void LogChoice(std::string_view popup, std::string_view choice) {
    if (auto* log = analytics::LogManager::SharedInstance.Get()) log->LogEventPopupInteraction(popup, choice);
}

void ToMenu() {
    if (const auto& match = game::CoreGameController::current) match->SetState(game::gameState::onEndMenu);
}

void PlayForTheBoard() {
    if (const auto& events = LiveEventManager::Current) events->ShowEventLeaderboardVideo();
}

/// The event whose board the progress popup shows.
SnakeLiveEvent* ProgressEvent() {
    const auto& events = LiveEventManager::Current;
    if (!events) return nullptr;
    // With multiple events enabled the board has its own active event; otherwise the active live
    // event stands for it. CurrentGameType of the other popup switches on the same flag.
    return LiveEventManager::MultipleEventsEnabled() ? events->ActiveLeaderboardEvent() : events->ActiveLiveEvent();
}

}  // namespace

void EventLeaderboardPlayOneGamePopup::Show() {
    LogChoice(analytics::PopupSource::EventLeaderboardPopup, "show");
    Owner().SetActive(true);
}

void EventLeaderboardPlayOneGamePopup::OnEnable() {
    app::BackButtonService::TryToRegisterAction(this, false);
    const auto& events = LiveEventManager::Current;
    SnakeLiveEvent* boardEvent = events ? events->ActiveLeaderboardEvent() : nullptr;
    // Cleared first, so a popup reopened between events does not keep the previous event or boss.
    _PopupLiveEvent = nullptr;
    bossSkinID = -1;
    if (boardEvent) {
        // The listed entry with the same ID is preferred. If there is none, the board event still
        // gives the look, but the boss id stays -1 and no new preview is shown.
        SnakeLiveEvent* listed = events->GetLiveEventWithID(boardEvent->ID);
        bossSkinID = listed ? listed->BossSkinID : -1;
        _PopupLiveEvent = liveevents::Hold(listed ? listed : boardEvent);
    }
    ShowEventBoardLook(
        _PopupLiveEvent.get(),
        {.background = backgroundImage, .title = titleController, .dates = durationText, .disclaimer = disclaimerText});
    UpdateBossSnake();
}

void EventLeaderboardPlayOneGamePopup::OnDisable() {
    app::BackButtonService::TryToUnregisterAction(this);
    app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
}

game::GameType EventLeaderboardPlayOneGamePopup::CurrentGameType() const {
    return LiveEventManager::MultipleEventsEnabled() ? game::GameType::Leaderboard : game::GameType::Event;
}

void EventLeaderboardPlayOneGamePopup::UpdateBossSnake() {
    const auto& catalogue = skins::SkinController::Current;
    const auto& previews = skins::UISkinItemManager::Instance;
    // The sign check comes before the lookup, so the -1 that stands for no boss never reaches
    // GetSkin.
    const skins::SkinPtr boss = catalogue && bossSkinID >= 0 ? catalogue->GetSkin(bossSkinID) : nullptr;
    if (!boss || !previews || !bossSkinObject) return;
    previews->ShowPreview(_preview, *bossSkinObject, boss);
}

void EventLeaderboardPlayOneGamePopup::HideThenMenu() {
    // ToMenu is a free function, so the callback needs nothing from this popup when the animation
    // ends.
    HideThen(transitionAnimation, ToMenu);
}

void EventLeaderboardPlayOneGamePopup::OnMenuButtonPressed() {
    PlayButtonTap();
    LogChoice(analytics::PopupSource::EventLeaderboardPopup, "cancel");
    HideThenMenu();
}

void EventLeaderboardPlayOneGamePopup::OnBackButtonPressed() {
    HideThenMenu();
}

void EventLeaderboardPlayOneGamePopup::OnPlayButtonPressed() {
    PlayButtonTap();
    if (const auto& events = LiveEventManager::Current) events->SetShouldShowEventBottomPanel(true);
    LogChoice(analytics::PopupSource::EventLeaderboardPopup, "confirm");
    PlayForTheBoard();
}

void EventLeaderboardProgressPopup::Show() {
    LogChoice(analytics::PopupSource::EventLeaderboardProgressPopup, "show");
    // Does not activate its own object as the other popup does, but asks the match for the popup's
    // state; without a controller only the log entry is made.
    if (const auto& match = game::CoreGameController::current)
        match->SetState(game::gameState::onEventLeaderboardProgressPopup);
}

void EventLeaderboardProgressPopup::OnEnable() {
    // The component is reused between showings, and a flag left over from the last one would block
    // both ways out.
    _isLeaving = false;
    app::BackButtonService::TryToRegisterAction(this, false);
    // Subscribed before GetScoresForEvent below, so even an answer that comes at once is not
    // missed.
    app::GlobalObserver::AddObserver<leaderboards::OnEventLeaderboardScoresFetched>(
        this, &EventLeaderboardProgressPopup::OnScoresFetched);
    // The disclaimer follows the running event, while the rest of the look follows ProgressEvent,
    // hence two calls.
    ShowEventBoardLook(LiveEventManager::RunningEvent(), {.disclaimer = disclaimerText});
    if (LiveEventManager::Current) {
        // Empties the rows of an earlier showing before the spinner comes up.
        if (list) list->UpdateUI({}, 0, 0, false);
        ShowEventBoardLook(ProgressEvent(),
                           {.background = backgroundImage, .title = titleController, .dates = durationText});
    }
    if (list) list->ShowSpinner();
    if (const auto& board = EventLeaderboardManager::current) board->GetScoresForEvent();
    if (list) list->OnUserCellDisplayedEvent.Add(this, &EventLeaderboardProgressPopup::OnUserCellDisplayed);
}

void EventLeaderboardProgressPopup::OnDisable() {
    app::BackButtonService::TryToUnregisterAction(this);
    app::GlobalObserver::RemoveObserver<leaderboards::OnEventLeaderboardScoresFetched>(
        this, &EventLeaderboardProgressPopup::OnScoresFetched);
    // Without this, each new showing would add another subscription and a displayed cell would be
    // handled several times.
    if (list) list->OnUserCellDisplayedEvent.RemoveAll(this);
    app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
}

void EventLeaderboardProgressPopup::OnScoresFetched(const leaderboards::OnEventLeaderboardScoresFetched& fetched) {
    // A null scores pointer is treated as an empty list, so the list is updated after a fetch that
    // brought nothing too.
    if (list)
        list->UpdateUI(fetched.scores ? *fetched.scores : std::vector<leaderboards::GlobalLeaderboardObject>(), 0, 0,
                       false);
}

void EventLeaderboardProgressPopup::OnUserCellDisplayed(const leaderboards::GlobalLeaderboardObject& row) {
    // The player's rank and score are saved when their row is displayed, not when the scores
    // arrive.
    leaderboards::EventLeaderboardCachedRankRewardingFeature::TrySavePlayerRankDetails(row.rank, row.score);
}

void EventLeaderboardProgressPopup::OnMenuButtonPressed() {
    PlayButtonTap();
    // The tap sound has played by now, but a second press starts no second hide. The back key
    // shares this flag, so pressing both also leaves once.
    if (_isLeaving) return;
    _isLeaving = true;
    HideThen(transitionAnimation, [] {
        if (const auto& popup = Current) popup->Leave();
    });
}

void EventLeaderboardProgressPopup::OnBackButtonPressed() {
    if (_isLeaving) return;
    _isLeaving = true;
    HideThen(transitionAnimation, [] {
        if (const auto& popup = Current) popup->Leave();
    });
}

/// What follows the popup runs once; without it the menu comes back.
void EventLeaderboardProgressPopup::Leave() {
    LogChoice(analytics::PopupSource::EventLeaderboardProgressPopup, "cancel");
    // The handler is taken out before it is called, so it cannot run twice, and one that it stores
    // for a later showing is not wiped afterwards.
    auto next = std::exchange(MenuButtonPressedHandler, nullptr);
    if (!next) return ToMenu();
    // Turned off before the handler runs, so that whatever it opens does not meet a popup that is
    // still active.
    Owner().SetActive(false);
    next(true);
}

void EventLeaderboardProgressPopup::OnPlayButtonPressed() {
    PlayButtonTap();
    LogChoice(analytics::PopupSource::EventLeaderboardProgressPopup, "confirm");
    // Dropped because the player goes on to a game; a later leave must not run the step meant for
    // this showing.
    MenuButtonPressedHandler = nullptr;
    PlayForTheBoard();
}

}  // namespace ui
