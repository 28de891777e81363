/*
 * Presents one live event in the start popup, either as an announcement of a coming event or as an
 * invitation to play one that runs. The choice is derived anew from the event manager and
 * CurrentLiveEvent at each call of GetPopupType, and SetupPopupType turns it into a background,
 * buttons and dates. Show can give up before anything is presented when the next event's theme is
 * not ready. CurrentLiveEvent has to be set before the setup methods run, since without it they
 * skip the themed parts.
 */
#include "ui/menus/live_events/new_live_event_start_popup.h"

#include "analytics/log_manager.h"
#include "app/config/shared_app_config.h"
#include "app/events/global_observer.h"
#include "core/text/color_helper.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/events/live_event_reminder_manager.h"
#include "ui/menus/live_events/live_event_dates.h"

namespace ui {
namespace {

using liveevents::LiveEventManager;
using liveevents::LiveEventSpriteType;
using liveevents::SnakeLiveEvent;

constexpr const char* PreEventSource = "pre_event";

}  // namespace

bool NewLiveEventStartPopup::LeCardStyleEnabled() {
    return app::SharedAppConfig::IsGameUIFeatureOn(app::GameUIEnableFeatureConstants::PreEventPopupLECardStyleEnable);
}

// Each choice is logged under the one source name "pre_event", also when the popup presents a
// running event.
void NewLiveEventStartPopup::Log(std::string_view choice) const {
    if (const auto& log = analytics::LogManager::SharedInstance) log->LogEventPopupInteraction(PreEventSource, choice);
}

// The event is dropped before the base class runs its own OnDisable, so PresentedEvent returns
// null from there on.
void NewLiveEventStartPopup::OnDisable() {
    CurrentLiveEvent = nullptr;
    EventStartPopupBase::OnDisable();
}

void NewLiveEventStartPopup::Show() {
    Log("show");
    const LiveEventManager* events = LiveEventManager::Current;
    const SnakeLiveEvent* next = events ? events->NextPreEventSnakeLiveEvent() : nullptr;
    if (next && next != events->ActiveLiveEvent()) {
        if (!next->IsReady()) {
            // Its theme is not there yet; the popup gives up its turn rather than show the event without it.
            app::BackButtonService::TryToUnregisterAction(this);
            // Both the back button entry and the popup's turn have to be given up here, because
            // the return skips the state change below and the game never enters onEventStartPopup.
            app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
            return;
        }
        SetupLiveEventUI();
    }
    if (game::CoreGameController::current)
        game::CoreGameController::current->SetState(game::gameState::onEventStartPopup);
}

// StartEvent needs three things at once: an event is set, it is the very object the manager holds
// as active, and the manager reports it active. Everything else is PreEvent, even a null
// CurrentLiveEvent, so callers still have to check the pointer. None means only that there is no
// manager.
StartPopupType NewLiveEventStartPopup::GetPopupType() const {
    const LiveEventManager* events = LiveEventManager::Current;
    if (!events) return StartPopupType::None;
    const bool isRunning =
        CurrentLiveEvent && CurrentLiveEvent.get() == events->ActiveLiveEvent() && events->IsEventActive();
    return isRunning ? StartPopupType::StartEvent : StartPopupType::PreEvent;
}

void NewLiveEventStartPopup::SetupLiveEventUI() {
    if (!CurrentLiveEvent) return;
    SetTextColorByEvent();
    constexpr LiveEventSpriteType pictures[] = {
        LiveEventSpriteType::SkinAdSprite14, LiveEventSpriteType::SkinAdSprite24, LiveEventSpriteType::SkinAdSprite34,
        LiveEventSpriteType::SkinAdSprite44};
    ShowThemePictures(CurrentLiveEvent->Sprites, pictures);
}

void NewLiveEventStartPopup::SetTextColorByEvent() {
    if (!CurrentLiveEvent) return;
    const Color color = core::ColorHelper::HexStringToColor(CurrentLiveEvent->UI.LiveEventDateTextColor());
    for (engine::Text* text : {DateText.Get(), DateText2.Get()}) {
        if (text) text->color = color;
    }
}

void NewLiveEventStartPopup::SetupPopupType() {
    const StartPopupType type = GetPopupType();
    const liveevents::SnakeLiveEventSprites* sprites = CurrentLiveEvent ? &CurrentLiveEvent->Sprites : nullptr;
    // The card style applies to announcements alone. It swaps the background for the event's card
    // and hides the skin pictures; a sprite that is null leaves the present background in place.
    const bool cardStyle = type == StartPopupType::PreEvent && LeCardStyleEnabled();
    if (PopupBackground && sprites) {
        const engine::SpritePtr& background = cardStyle ? sprites->LiveEventOpsCard : sprites->PopupBackground;
        if (background) PopupBackground->SetSprite(background);
    }
    for (engine::Image* image : skinImages) {
        if (image) image->Owner().SetActive(!cardStyle);
    }
    // With no manager the background and skin pictures have been handled by now, but the buttons
    // and dates stay as they were.
    if (type == StartPopupType::None) return;
    const bool isPreEvent = type == StartPopupType::PreEvent;
    ShowModeButtons(isPreEvent);
    if (DateText)
        DateText->text = isPreEvent ? liveevents::LiveEventTextHelper::GetReminderString()
                                    : (CurrentLiveEvent ? EventDates(*CurrentLiveEvent) : "");
    // An announcement shows the reminder text in DateText and the event's dates here. A running
    // event has its dates in DateText, so this one is emptied and its container hidden.
    if (DateText2) DateText2->text = isPreEvent && CurrentLiveEvent ? EventDates(*CurrentLiveEvent) : "";
    if (DateText2Container) DateText2Container->SetActive(isPreEvent);
}

void NewLiveEventStartPopup::OnCloseButtonClicked() {
    OnDismissTriggered();
    Log("cancel");
}

void NewLiveEventStartPopup::OnRemindButtonClicked() {
    RemindOfPresentedEvent(true);
}

}  // namespace ui
