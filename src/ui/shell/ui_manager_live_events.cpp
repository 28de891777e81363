// The router's part in the screens of live events and their leaderboards.

#include "analytics/events/vocabulary.h"
#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "app/time/game_time.h"
#include "engine/base/clock.h"
#include "game/match/core_game_controller.h"
#include "game/match/game_state.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/popups/live_event_popups.h"
#include "player/profile/local_user.h"
#include "ui/menus/live_events/live_event_info_popup.h"
#include "ui/menus/live_events/live_event_start_popup.h"
#include "ui/menus/live_events/new_live_event_start_popup.h"
#include "ui/menus/main_menu/menu_clock.h"
#include "ui/shell/popups/popups_manager.h"
#include "ui/shell/screens.h"
#include "ui/shell/ui_manager.h"

namespace ui {
namespace {

using analytics::UISource;
using liveevents::LiveEventManager;
using liveevents::SnakeLiveEvent;
using namespace screens;

// Attaches the event to the popup and lets it take its turn. Only the popup kept in
// NewLiveEventStartUI comes through here, whether one event or several are enabled.
void QueueStartPopup(NewLiveEventStartPopup* popup, SnakeLiveEvent* event) {
    if (!popup) return;
    // Set before queuing, because the popup may be shown from inside Queue, and
    // ShowsSeveralEventsStartPopup reads this event to choose the screen.
    popup->CurrentLiveEvent = liveevents::Hold(event);
    Queue(&popup->Owner());
}

}  // namespace

void UImanager::HideLiveEventScreens() {
    // ObjectOf turns an absent popup into null, which Hide passes over.
    Hide({liveEventTutorialUI, newLiveEventTutorialUI, ObjectOf(LiveEventInfoUI), ObjectOf(NewLiveEventInfoUI),
          allEventSkinsUnlockedUI, ObjectOf(LiveEventStartUI), ObjectOf(NewLiveEventStartUI), eventLeaderboardUI,
          eventLeaderboardProgressUI, eventLeaderboardCompletionUI, eventLeaderboardPlayOneGameUI,
          eventLeaderboardDropWarningUI});
}

// Handles the states that ShowScreen leaves over. Most popups here wait in the queue; the info,
// start and progress popups are put up directly, and each of those has another method that enters
// it in the queue.
void UImanager::ShowLiveEventScreen(game::gameState state) {
    using enum game::gameState;
    // This holds the function and not its answer, so the setting is asked only in the cases that
    // call it.
    const auto hasMany = LiveEventManager::MultipleEventsEnabled;
    switch (state) {
        case onEventTutorialPopup:
            // The fields with "new" in their name serve the mode with a single event, here and for
            // the info popup.
            return Queue(hasMany() ? liveEventTutorialUI : newLiveEventTutorialUI, UISource::LiveEventTutorialPopup);
        case onEventInfoPopup:
            if (hasMany()) return Show(ObjectOf(LiveEventInfoUI), UISource::LiveEventInfoPopup);
            return Show(ObjectOf(NewLiveEventInfoUI));
        case onAllEventSkinsUnlockedUI: return Queue(allEventSkinsUnlockedUI, UISource::LiveEventAllSkinsUnlockedPopup);
        case onEventStartPopup:
            // What is shown can differ from what was queued: the single event's popup stands in
            // the queue, while the one for several events may be put up in its place.
            return Show(ShowsSeveralEventsStartPopup() ? ObjectOf(LiveEventStartUI) : ObjectOf(NewLiveEventStartUI),
                        UISource::LiveEventStartPopup);
        case OnLiveEventLastChancePopup: return Queue(LiveEventLastChancePopup);
        case onLastChanceAllSkinsUnlockedPopup: return Queue(lastChanceAllSkinsUnlockedPopup);
        case onEventLeaderboard: return Queue(eventLeaderboardUI);
        case onEventLeaderboardCompletionPopup: return Queue(eventLeaderboardCompletionUI);
        case onEventLeaderboardCompletionSuccessPopup: return Queue(eventLeaderboardCompletionSuccessUI);
        case onEventLeaderboardProgressPopup: return ShowLEProgressPopup();
        case onEventLeaderboardPlayOneGamePopup: return Queue(eventLeaderboardPlayOneGameUI);
        case onEventLeaderboardDropWarningPopup: return Queue(eventLeaderboardDropWarningUI);
        default: return;
    }
}

/// The screens that show the running event, the next one or the running board. An event's or a board's start or end
/// overtakes what they say; the results of an ended board and the last chance of an ended event it does not.
void UImanager::WatchEventMarks(game::gameState state) {
    using enum game::gameState;
    switch (state) {
        case onEventTutorialPopup:
        case onEventInfoPopup:
        case onAllEventSkinsUnlockedUI:
        case onEventStartPopup:
        case onEventLeaderboard:
        case onEventLeaderboardProgressPopup:
        case onEventLeaderboardPlayOneGamePopup:
        case onEventLeaderboardDropWarningPopup:
            // The server's clock tells which marks have passed; the frames' clock only spaces the
            // checks in Update.
            _eventScreenShownAt = app::GameTime::ServerTimeNowTicksInSecond();
            _eventMarksSeenAt = engine::Time::UnscaledNow();
            return;
        // With no time kept, Update returns at once until such a screen is shown again.
        default: _eventScreenShownAt.reset();
    }
}

/// Once a second: a screen that such a mark has overtaken, with the game in front or asleep, gives way to the main
/// menu, which shows what the new phase calls for.
void UImanager::Update() {
    if (!_eventScreenShownAt) return;
    const double frames = engine::Time::UnscaledNow();
    if (frames - _eventMarksSeenAt < 1) return;
    _eventMarksSeenAt = frames;
    // Compared with the moment the screen came up, not with the last check, so a mark passed
    // during sleep still counts. For a screen shown at second 1000 and a mark at 1060, a check at
    // 1050 finds no difference and one at 1070 does.
    if (EventMarksPassed(app::GameTime::ServerTimeNowTicksInSecond()) == EventMarksPassed(*_eventScreenShownAt)) return;
    // Cleared first, so the switch is asked for once, even when there is no match controller to
    // take it.
    _eventScreenShownAt.reset();
    if (const auto& match = game::CoreGameController::current) match->SetState(game::gameState::onEndMenu);
}

bool UImanager::ShowsSeveralEventsStartPopup() const {
    if (!LiveEventManager::MultipleEventsEnabled() || !LiveEventStartUI) return false;
    // That popup only ever presents the running event, so the announcement of the next one keeps its own.
    const SnakeLiveEvent* queued = NewLiveEventStartUI ? NewLiveEventStartUI->CurrentLiveEvent.get() : nullptr;
    // With event A running, a queued A or no event at all gives the popup for several events; a
    // queued B, still to come, gives the single event's.
    return !queued || queued == LiveEventManager::RunningEvent();
}

void UImanager::ShowLEProgressPopup() {
    // This only puts the popup up. NotifyLEProgressPopupShown is what makes the queue aware of it.
    Show(eventLeaderboardProgressUI);
}

void UImanager::NotifyLEProgressPopupShown() {
    Queue(eventLeaderboardProgressUI);
}

void UImanager::UpdateLiveEventInfoPlayButton() {
    if (!current) return;
    // Both are refreshed whatever the mode, unlike the skin selection below, which goes only to
    // the popup of the current mode.
    if (current->LiveEventInfoUI) current->LiveEventInfoUI->UpdatePlayButton();
    if (current->NewLiveEventInfoUI) current->NewLiveEventInfoUI->UpdatePlayButton();
}

void UImanager::SetLiveEventInfoSelectedSkinID(int skinID) {
    if (!current) return;
    const auto& popup =
        LiveEventManager::MultipleEventsEnabled() ? current->LiveEventInfoUI : current->NewLiveEventInfoUI;
    if (popup) popup->SetSelectedSkinId(skinID);
}

void UImanager::ShowLiveEventInfoPopup(SnakeLiveEvent* liveEvent) {
    if (!current) return;
    // With a single event the argument is not used, and the popup is queued with the contents it
    // has.
    if (!LiveEventManager::MultipleEventsEnabled()) return Queue(ObjectOf(current->NewLiveEventInfoUI));
    if (!current->LiveEventInfoUI) return;
    Queue(ObjectOf(current->LiveEventInfoUI));
    // This runs even when the queue ignored the request because that type was already waiting, so
    // the waiting popup takes on the event asked for last.
    current->LiveEventInfoUI->UpdateWithLiveEvent(liveEvent ? liveEvent : LiveEventManager::RunningEvent());
}

bool UImanager::ShouldUpdateLiveEventStartPlayButton() {
    return LiveEventManager::RunningEvent() != nullptr;
}

void UImanager::UpdateLiveEventStartPlayButton() {
    // The check also guarantees that RunningEvent() can be followed further down.
    if (!current || !ShouldUpdateLiveEventStartPlayButton()) return;
    if (LiveEventManager::MultipleEventsEnabled()) {
        if (current->LiveEventStartUI) current->LiveEventStartUI->UpdatePlayButton();
        return;
    }
    // For a single event the button is refreshed only if the leaderboard feature is on and the
    // event has a board. With several events enabled neither matters.
    const bool hasLeaderboard =
        app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::EventLeaderboardEnabled) &&
        LiveEventManager::RunningEvent()->LeaderboardType != liveevents::EventLeaderboardType::Disabled;
    if (hasLeaderboard && current->NewLiveEventStartUI) current->NewLiveEventStartUI->UpdatePlayButton();
}

bool UImanager::CanShowPreEventPopup(SnakeLiveEvent*& preEvent) {
    // The caller's pointer is overwritten in every case: it is null without a manager, and may
    // hold an event even when the answer is false, so the result has to be checked first.
    preEvent = LiveEventManager::Current ? LiveEventManager::Current->NextPreEventSnakeLiveEvent() : nullptr;
    return preEvent && preEvent->IsStartingSoon() && preEvent->IsReady();
}

void UImanager::ShowPreEventPopup() {
    SnakeLiveEvent* preEvent = nullptr;
    // The router is checked first, so the next event is not looked up without one.
    if (current && CanShowPreEventPopup(preEvent)) QueueStartPopup(current->NewLiveEventStartUI, preEvent);
}

void UImanager::ShowLiveEventStartPopup() {
    if (!current) return;
    // All three must hold: the setting that merges the two popups, a running event, and a tutorial
    // not yet shown for it. Once the tutorial has been shown, the start popup is queued as usual.
    const bool tutorialTakesItsPlace = app::SharedAppConfig::Tuning().MergedEventAndTutorialPopup &&
                                       LiveEventManager::RunningEvent() &&
                                       !player::LocalUser::HasShownCurrentLiveEventTutorial();
    if (!tutorialTakesItsPlace) {
        QueueStartPopup(current->NewLiveEventStartUI, LiveEventManager::RunningEvent());
    } else if (!PopupsManager::Instance->IsDisplayingPopup()) {
        LiveEventManager::Current->ShowLiveEventRewardVideo();
    }
}

}  // namespace ui
