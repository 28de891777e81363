/*
 * Fills the start popup for the running event and handles its buttons. The event manager's state
 * decides between two modes, one that offers a reminder before the event and one for an event
 * under way, and the date text and buttons follow from that. The look comes from the event's
 * sprites and colours, and what the theme lacks mostly stays as the scene has it. Showing and
 * confirming are logged under one popup source.
 */
#include "ui/menus/live_events/live_event_start_popup.h"

#include "analytics/events/vocabulary.h"
#include "analytics/log_manager.h"
#include "app/context/log.h"
#include "core/text/color_helper.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/events/live_event_reminder_manager.h"
#include "ui/menus/live_events/live_event_dates.h"

namespace ui {

using liveevents::LiveEventManager;
using liveevents::LiveEventSpriteType;
using liveevents::SnakeLiveEvent;

// The base class asks for its event through this override, so the colours here and the shared
// steps there work on the same one.
const SnakeLiveEvent* LiveEventStartPopup::PresentedEvent() const {
    return LiveEventManager::RunningEvent();
}

void LiveEventStartPopup::Log(std::string_view choice) const {
    if (const auto& log = analytics::LogManager::SharedInstance)
        log->LogEventPopupInteraction(analytics::PopupSource::PreEventPopup, choice);
}

void LiveEventStartPopup::Show() {
    Log("show");
    // The popup is shown by way of the game state; without a match controller only the log entry
    // is made.
    if (game::CoreGameController::current)
        game::CoreGameController::current->SetState(game::gameState::onEventStartPopup);
}

// Without a manager there is no mode, and SetupPopupType then leaves texts and buttons untouched.
StartPopupType LiveEventStartPopup::GetPopupType() {
    const LiveEventManager* events = LiveEventManager::Current;
    if (!events) return StartPopupType::None;
    return events->IsEventActive() ? StartPopupType::StartEvent : StartPopupType::PreEvent;
}

void LiveEventStartPopup::SetupLiveEventUI() {
    const liveevents::SnakeLiveEventSprites* sprites = LiveEventManager::Sprites();
    // Returns before the date colour is set as well, so the popup never mixes its own pictures
    // with an event's colours.
    if (!sprites) {
        app::Log::Verbose("Live Event", "The start popup keeps its own look: the event has no pictures");
        return;
    }
    SetTextColorByEvent();
    if (PopupBackground && sprites->PopupBackground) PopupBackground->SetSprite(sprites->PopupBackground);
    constexpr LiveEventSpriteType pictures[] = {
        LiveEventSpriteType::SkinAdSprite13, LiveEventSpriteType::SkinAdSprite23, LiveEventSpriteType::SkinAdSprite33};
    ShowThemePictures(*sprites, pictures);
    if (dateShadowImage) {
        dateShadowImage->SetSprite(sprites->DateTextShadow);
        // Switched off when the theme has no shadow, since an image without a sprite should not be
        // drawn behind the date.
        dateShadowImage->SetEnabled(sprites->DateTextShadow != nullptr);
    }
}

void LiveEventStartPopup::SetTextColorByEvent() {
    const SnakeLiveEvent* running = PresentedEvent();
    if (running && DateText)
        DateText->color = core::ColorHelper::HexStringToColor(running->UI.LiveEventDateTextColor());
}

void LiveEventStartPopup::SetupPopupType() {
    const StartPopupType type = GetPopupType();
    if (type == StartPopupType::None) return;
    const bool isPreEvent = type == StartPopupType::PreEvent;
    ShowModeButtons(isPreEvent);
    if (DateText) {
        // Before the event the line holds the reminder text, and during it the dates with their
        // times.
        DateText->text =
            isPreEvent ? liveevents::LiveEventTextHelper::GetReminderString() : RunningEventDatesWithTimes();
    }
}

void LiveEventStartPopup::OnCloseButtonClicked() {
    Log("confirm");
    OnDismissTriggered();
}

// Logs the same choice as the close button, then closes the popup before it triggers the reminder.
void LiveEventStartPopup::HandleEnabledNotification() {
    Log("confirm");
    OnDismissTriggered();
    liveevents::LiveEventReminderManager::OnTriggerReminder();
}

void LiveEventStartPopup::OnRemindButtonClicked() {
    RemindOfPresentedEvent(false);
}

}  // namespace ui
