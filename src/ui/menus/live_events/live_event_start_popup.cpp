#include "ui/menus/live_events/live_event_start_popup.h"

#include "analytics/events/vocabulary.h"
#include "analytics/log_manager.h"
#include "app/context/log.h"
#include "app/device/device_info.h"
#include "app/prefs/prefs_manager.h"
#include "core/text/color_helper.h"
#include "engagement/notifications/notification_controller.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/events/live_event_reminder_manager.h"
#include "liveevents/theme/live_event_title_controller.h"
#include "ui/menus/live_events/event_screen_steps.h"
#include "ui/menus/live_events/live_event_dates.h"
#include "ui/shell/popups/popup_transition_animation.h"
#include "ui/sound_manager.h"

namespace ui {
namespace {

using engagement::NotificationController;
using liveevents::LiveEventManager;
using liveevents::LiveEventSpriteType;
using liveevents::SnakeLiveEvent;

/// Has the next event's start reminder scheduled for the running event.
void OptInToRunningEvent() {
    if (const SnakeLiveEvent* running = LiveEventManager::RunningEvent()) {
        app::PrefsManager::SetOptedInRemindMeForEventID(running->ID);
    }
}

}  // namespace

void LiveEventStartPopup::Awake() {
    const bool isLowEnd = app::RamHelper::IsLowEndDevice();
    for (engine::SceneObject* button : {PreEventOkayButton.Get(), StartEventOkayButton.Get()}) {
        if (engine::Button* control = button ? button->GetComponent<engine::Button>() : nullptr) {
            control->transition = isLowEnd ? engine::Transition::ColorTint : engine::Transition::None;
        }
    }
}

void LiveEventStartPopup::Log(std::string_view choice) const {
    if (const auto& log = analytics::LogManager::SharedInstance)
        log->LogEventPopupInteraction(analytics::PopupSource::PreEventPopup, choice);
}

void LiveEventStartPopup::OnEnable() {
    app::BackButtonService::TryToRegisterAction(this, false);
    SetupLiveEventUI();
    SetupPopupType();
    SetupDisclaimerText();
}

void LiveEventStartPopup::OnDisable() {
    app::BackButtonService::TryToUnregisterAction(this);
    app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
}

void LiveEventStartPopup::Show() {
    Log("show");
    if (game::CoreGameController::current)
        game::CoreGameController::current->SetState(game::gameState::onEventStartPopup);
}

StartPopupType LiveEventStartPopup::GetPopupType() {
    const LiveEventManager* events = LiveEventManager::Current;
    if (!events) return StartPopupType::None;
    return events->IsEventActive() ? StartPopupType::StartEvent : StartPopupType::PreEvent;
}

void LiveEventStartPopup::SetupLiveEventUI() {
    if (!LiveEventManager::Sprites()) {
        app::Log::Verbose("Live Event", "The start popup keeps its own look: the event has no pictures");
        return;
    }
    SetTextColorByEvent();
    SetupSprites();
    if (_LiveEventTitleController)
        _LiveEventTitleController->SetupUsingSnakeLiveEvent(LiveEventManager::RunningEvent());
}

void LiveEventStartPopup::SetupSprites() {
    const liveevents::SnakeLiveEventSprites& sprites = *LiveEventManager::Sprites();
    if (PopupBackground) {
        if (sprites.PopupBackground) PopupBackground->SetSprite(sprites.PopupBackground);
        PopupBackgroundHelper::ScalePopupBackgroundToRightSize(PopupBackground->Owner(),
                                                               sprites.PopupBackgroundShadowEnabled);
    }
    const LiveEventSpriteType pictures[] = {LiveEventSpriteType::SkinAdSprite13, LiveEventSpriteType::SkinAdSprite23,
                                            LiveEventSpriteType::SkinAdSprite33};
    for (std::size_t i = 0; i < skinImages.size() && i < std::size(pictures); ++i) {
        if (skinImages[i]) skinImages[i]->SetSprite(sprites.GetSpriteOfType(pictures[i]));
    }
    if (OkButtonForeground) {
        OkButtonForeground->Owner().SetActive(sprites.ButtonEffectRectangle != nullptr);
        if (sprites.ButtonEffectRectangle) OkButtonForeground->SetSprite(sprites.ButtonEffectRectangle);
    }
    if (dateShadowImage) {
        dateShadowImage->SetSprite(sprites.DateTextShadow);
        dateShadowImage->SetEnabled(sprites.DateTextShadow != nullptr);
    }
}

void LiveEventStartPopup::SetTextColorByEvent() {
    const SnakeLiveEvent* running = LiveEventManager::RunningEvent();
    if (running && DateText)
        DateText->color = core::ColorHelper::HexStringToColor(running->UI.LiveEventDateTextColor());
}

void LiveEventStartPopup::SetupPopupType() {
    const StartPopupType type = GetPopupType();
    if (type == StartPopupType::None) return;
    const bool isPreEvent = type == StartPopupType::PreEvent;
    if (PreEventOkayButton) PreEventOkayButton->SetActive(isPreEvent);
    if (StartEventOkayButton) StartEventOkayButton->SetActive(!isPreEvent);
    if (playButton) playButton->SetActive(!isPreEvent);
    // As every popup of the game, it can be closed from its corner, the running event's too, beside OK and Play.
    if (closeButton) closeButton->SetActive(true);
    if (DateText) {
        DateText->text =
            isPreEvent ? liveevents::LiveEventTextHelper::GetReminderString() : RunningEventDatesWithTimes();
    }
}

void LiveEventStartPopup::SetupDisclaimerText() {
    ShowEventDisclaimer(disclaimerText, LiveEventManager::RunningEvent());
}

void LiveEventStartPopup::OnPlayButtonPress() {
    PlayEventGame();
}

void LiveEventStartPopup::OnOkButtonClick() {
    OnDismissTriggered();
}

void LiveEventStartPopup::OnDismissTriggered() {
    PlayButtonTap();
    HideThen(liveEventPopupElementFadeEffect, [this] { GoToNextScreen(); });
}

void LiveEventStartPopup::OnCloseButtonClicked() {
    Log("confirm");
    OnDismissTriggered();
}

void LiveEventStartPopup::OnBackButtonPressed() {
    HideThen(liveEventPopupElementFadeEffect, [this] { GoToNextScreen(); });
}

void LiveEventStartPopup::GoToNextScreen() {
    // The state's change closes the popup, and closing tells the queue once.
    ReturnToMainMenu();
}

void LiveEventStartPopup::HandleEnabledNotification() {
    Log("confirm");
    OnDismissTriggered();
    liveevents::LiveEventReminderManager::OnTriggerReminder();
}

void LiveEventStartPopup::OnRemindButtonClicked() {
    PlayButtonTap();
    HideThen(liveEventPopupElementFadeEffect, [this] {
        GoToNextScreen();
        liveevents::LiveEventReminderManager::OnTriggerReminder();
        NotificationController* notifications = NotificationController::Current;
        if (notifications && !notifications->IsEnabled()) {
            // The mark is written once the player has let notifications through.
            if (!_isWaitingForNotifications) {
                NotificationController::NotificationSettingUpdated.Add(
                    this, &LiveEventStartPopup::OnNotificationSettingUpdated);
                _isWaitingForNotifications = true;
            }
            notifications->SetIsEnabled(true);
            return;
        }
        OptInToRunningEvent();
    });
}

void LiveEventStartPopup::OnNotificationSettingUpdated(bool isEnabled) {
    if (isEnabled) OptInToRunningEvent();
    _isWaitingForNotifications = false;
    NotificationController::NotificationSettingUpdated.Remove(this, &LiveEventStartPopup::OnNotificationSettingUpdated);
}

}  // namespace ui
