#include "ui/menus/live_events/event_start_popup_base.h"

#include "analytics/log_manager.h"
#include "app/device/device_info.h"
#include "app/events/global_observer.h"
#include "app/prefs/prefs_manager.h"
#include "engagement/notifications/notification_controller.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/events/live_event_reminder_manager.h"
#include "liveevents/theme/live_event_title_controller.h"
#include "ui/menus/live_events/event_screen_steps.h"
#include "ui/shell/popups/popup_transition_animation.h"
#include "ui/sound_manager.h"

namespace ui {

using engagement::NotificationController;

void EventStartPopupBase::Awake() {
    const bool isLowEnd = app::RamHelper::IsLowEndDevice();
    for (engine::SceneObject* button : {PreEventOkayButton.Get(), StartEventOkayButton.Get()}) {
        if (engine::Button* control = button ? button->GetComponent<engine::Button>() : nullptr) {
            control->transition = isLowEnd ? engine::Transition::ColorTint : engine::Transition::None;
        }
    }
}

void EventStartPopupBase::OnEnable() {
    app::BackButtonService::TryToRegisterAction(this, false);
    SetupLiveEventUI();
    SetupPopupType();
    SetupDisclaimerText();
}

void EventStartPopupBase::OnDisable() {
    app::BackButtonService::TryToUnregisterAction(this);
    app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
}

void EventStartPopupBase::SetupDisclaimerText() {
    ShowEventDisclaimer(disclaimerText, PresentedEvent());
}

void EventStartPopupBase::ShowModeButtons(bool isPreEvent) {
    if (PreEventOkayButton) PreEventOkayButton->SetActive(isPreEvent);
    if (StartEventOkayButton) StartEventOkayButton->SetActive(!isPreEvent);
    if (playButton) playButton->SetActive(!isPreEvent);
    // Every popup of the game can be closed from its corner, the running event's too, where OK and Play stand beside
    // it.
    if (closeButton) closeButton->SetActive(true);
}

void EventStartPopupBase::ShowThemePictures(const liveevents::SnakeLiveEventSprites& sprites,
                                            std::span<const liveevents::LiveEventSpriteType> pictures) {
    if (PopupBackground) {
        PopupBackgroundHelper::ScalePopupBackgroundToRightSize(PopupBackground->Owner(),
                                                               sprites.PopupBackgroundShadowEnabled);
    }
    for (std::size_t i = 0; i < skinImages.size() && i < pictures.size(); ++i) {
        if (skinImages[i]) skinImages[i]->SetSprite(sprites.GetSpriteOfType(pictures[i]));
    }
    if (OkButtonForeground) {
        OkButtonForeground->Owner().SetActive(sprites.ButtonEffectRectangle != nullptr);
        if (sprites.ButtonEffectRectangle) OkButtonForeground->SetSprite(sprites.ButtonEffectRectangle);
    }
    if (_LiveEventTitleController) _LiveEventTitleController->SetupUsingSnakeLiveEvent(PresentedEvent());
}

void EventStartPopupBase::OnPlayButtonPress() {
    PlayEventGame();
}

void EventStartPopupBase::OnOkButtonClick() {
    OnDismissTriggered();
}

void EventStartPopupBase::OnDismissTriggered() {
    PlayButtonTap();
    HideThen(liveEventPopupElementFadeEffect, [this] { GoToNextScreen(); });
}

void EventStartPopupBase::OnBackButtonPressed() {
    HideThen(liveEventPopupElementFadeEffect, [this] { GoToNextScreen(); });
}

void EventStartPopupBase::GoToNextScreen() {
    // The state's change closes the popup, and closing tells the queue once; telling it first would let it open the
    // next popup, which this state change would then close unseen.
    ReturnToMainMenu();
}

void EventStartPopupBase::RemindOfPresentedEvent(bool logsTheChoice) {
    PlayButtonTap();
    // The event is taken now: closing the popup may let go of it.
    const liveevents::SnakeLiveEvent* presented = PresentedEvent();
    const int eventID = presented ? presented->ID : 0;
    HideThen(liveEventPopupElementFadeEffect, [this, eventID, logsTheChoice] {
        liveevents::LiveEventReminderManager::OnTriggerReminder();
        if (const auto& log = analytics::LogManager::SharedInstance; log && logsTheChoice)
            log->LogUIInteractionEvent("pre_event_popup", "remind_me", "none", 0);
        NotificationController* notifications = NotificationController::Current;
        if (notifications && !notifications->IsEnabled()) {
            // The mark is written once the player has let notifications through.
            _remindedEventID = eventID;
            if (!_isWaitingForNotifications) {
                NotificationController::NotificationSettingUpdated.Add(
                    this, &EventStartPopupBase::OnNotificationSettingUpdated);
                _isWaitingForNotifications = true;
            }
            // Asked while this popup still stands, the answer waits at the head of the queue and comes as it closes,
            // before the menu's next popup.
            notifications->SetIsEnabled(true);
        } else if (eventID != 0) {
            app::PrefsManager::SetOptedInRemindMeForEventID(eventID);
        }
        GoToNextScreen();
    });
}

void EventStartPopupBase::OnNotificationSettingUpdated(bool isEnabled) {
    if (isEnabled && _remindedEventID != 0) app::PrefsManager::SetOptedInRemindMeForEventID(_remindedEventID);
    _isWaitingForNotifications = false;
    NotificationController::NotificationSettingUpdated.Remove(this, &EventStartPopupBase::OnNotificationSettingUpdated);
}

}  // namespace ui
