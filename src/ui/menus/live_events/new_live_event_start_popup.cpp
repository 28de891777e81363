#include "ui/menus/live_events/new_live_event_start_popup.h"

#include "analytics/log_manager.h"
#include "app/config/shared_app_config.h"
#include "app/device/device_info.h"
#include "app/prefs/prefs_manager.h"
#include "core/text/color_helper.h"
#include "engagement/notifications/notification_controller.h"
#include "engine/text/markup.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/events/live_event_reminder_manager.h"
#include "liveevents/theme/live_event_title_controller.h"
#include "player/profile/local_user.h"
#include "ui/localization/localization_manager.h"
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

constexpr const char* PreEventSource = "pre_event";

/// The mark that has the next event's start reminder scheduled.
void OptInToReminder(int eventID) {
    if (eventID != 0) app::PrefsManager::SetOptedInRemindMeForEventID(eventID);
}

}  // namespace

void NewLiveEventStartPopup::Awake() {
    const bool isLowEnd = app::RamHelper::IsLowEndDevice();
    for (engine::SceneObject* button : {PreEventOkayButton.Get(), StartEventOkayButton.Get()}) {
        if (engine::Button* control = button ? button->GetComponent<engine::Button>() : nullptr) {
            control->transition = isLowEnd ? engine::Transition::ColorTint : engine::Transition::None;
        }
    }
}

bool NewLiveEventStartPopup::LeCardStyleEnabled() {
    return app::SharedAppConfig::IsGameUIFeatureOn(app::GameUIEnableFeatureConstants::PreEventPopupLECardStyleEnable);
}

void NewLiveEventStartPopup::Log(std::string_view choice) const {
    if (const auto& log = analytics::LogManager::SharedInstance) log->LogEventPopupInteraction(PreEventSource, choice);
}

void NewLiveEventStartPopup::OnEnable() {
    app::BackButtonService::TryToRegisterAction(this, false);
    SetupLiveEventUI();
    SetupPopupType();
    SetupDisclaimerText();
}

void NewLiveEventStartPopup::OnDisable() {
    CurrentLiveEvent = nullptr;
    app::BackButtonService::TryToUnregisterAction(this);
    app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
}

void NewLiveEventStartPopup::Show() {
    Log("show");
    const LiveEventManager* events = LiveEventManager::Current;
    const SnakeLiveEvent* next = events ? events->NextPreEventSnakeLiveEvent() : nullptr;
    if (next && next != events->ActiveLiveEvent()) {
        if (!next->IsReady()) {
            // Its theme is not there yet; the popup gives up its turn rather than show the event without it.
            app::BackButtonService::TryToUnregisterAction(this);
            app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
            return;
        }
        SetupLiveEventUI();
    }
    if (game::CoreGameController::current)
        game::CoreGameController::current->SetState(game::gameState::onEventStartPopup);
}

StartPopupType NewLiveEventStartPopup::GetPopupType() const {
    const LiveEventManager* events = LiveEventManager::Current;
    if (!events) return StartPopupType::None;
    const bool isRunning =
        CurrentLiveEvent && CurrentLiveEvent.get() == events->ActiveLiveEvent() && events->IsEventActive();
    return isRunning ? StartPopupType::StartEvent : StartPopupType::PreEvent;
}

void NewLiveEventStartPopup::SetupLiveEventUI() {
    if (!CurrentLiveEvent) return;
    const liveevents::SnakeLiveEventSprites& sprites = CurrentLiveEvent->Sprites;
    SetTextColorByEvent();
    if (PopupBackground) {
        PopupBackgroundHelper::ScalePopupBackgroundToRightSize(PopupBackground->Owner(),
                                                               sprites.PopupBackgroundShadowEnabled);
    }
    const LiveEventSpriteType pictures[] = {LiveEventSpriteType::SkinAdSprite14, LiveEventSpriteType::SkinAdSprite24,
                                            LiveEventSpriteType::SkinAdSprite34, LiveEventSpriteType::SkinAdSprite44};
    for (std::size_t i = 0; i < skinImages.size() && i < std::size(pictures); ++i) {
        if (skinImages[i]) skinImages[i]->SetSprite(sprites.GetSpriteOfType(pictures[i]));
    }
    if (OkButtonForeground) {
        OkButtonForeground->Owner().SetActive(sprites.ButtonEffectRectangle != nullptr);
        if (sprites.ButtonEffectRectangle) OkButtonForeground->SetSprite(sprites.ButtonEffectRectangle);
    }
    if (_LiveEventTitleController) _LiveEventTitleController->SetupUsingSnakeLiveEvent(CurrentLiveEvent.get());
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
    const bool cardStyle = type == StartPopupType::PreEvent && LeCardStyleEnabled();
    if (PopupBackground && sprites) {
        const engine::SpritePtr& background = cardStyle ? sprites->LiveEventOpsCard : sprites->PopupBackground;
        if (background) PopupBackground->SetSprite(background);
    }
    for (engine::Image* image : skinImages) {
        if (image) image->Owner().SetActive(!cardStyle);
    }
    if (type == StartPopupType::None) return;
    const bool isPreEvent = type == StartPopupType::PreEvent;
    if (PreEventOkayButton) PreEventOkayButton->SetActive(isPreEvent);
    if (StartEventOkayButton) StartEventOkayButton->SetActive(!isPreEvent);
    if (playButton) playButton->SetActive(!isPreEvent);
    // Every popup of the game can be closed from its corner, the running event's too, where OK and Play stand beside
    // it.
    if (closeButton) closeButton->SetActive(true);
    if (DateText)
        DateText->text = isPreEvent ? liveevents::LiveEventTextHelper::GetReminderString()
                                    : (CurrentLiveEvent ? EventDates(*CurrentLiveEvent) : "");
    if (DateText2) DateText2->text = isPreEvent && CurrentLiveEvent ? EventDates(*CurrentLiveEvent) : "";
    if (DateText2Container) DateText2Container->SetActive(isPreEvent);
}

void NewLiveEventStartPopup::SetupDisclaimerText() {
    ShowEventDisclaimer(disclaimerText, CurrentLiveEvent.get());
}

void NewLiveEventStartPopup::OnPlayButtonPress() {
    PlayEventGame();
}

void NewLiveEventStartPopup::OnOkButtonClick() {
    OnDismissTriggered();
}

void NewLiveEventStartPopup::OnDismissTriggered() {
    PlayButtonTap();
    HideThen(liveEventPopupElementFadeEffect, [this] { GoToNextScreen(); });
}

void NewLiveEventStartPopup::OnCloseButtonClicked() {
    OnDismissTriggered();
    Log("cancel");
}

void NewLiveEventStartPopup::OnBackButtonPressed() {
    HideThen(liveEventPopupElementFadeEffect, [this] { GoToNextScreen(); });
}

void NewLiveEventStartPopup::GoToNextScreen() {
    // The state's change closes the popup, and closing tells the queue once; telling it first would let it open the
    // next popup, which this state change would then close unseen.
    ReturnToMainMenu();
}

void NewLiveEventStartPopup::OnRemindButtonClicked() {
    PlayButtonTap();
    // The event is taken now: closing the popup lets go of it.
    const int eventID = CurrentLiveEvent ? CurrentLiveEvent->ID : 0;
    const std::string loggingID = LiveEventManager::RunningEvent() ? LiveEventManager::RunningEvent()->LoggingID : "";
    const auto remind = [this, eventID, loggingID] {
        GoToNextScreen();
        player::LocalUser::Update([&] { player::LocalUser::SetLastPreEventTrigger(loggingID); });
        if (const auto& log = analytics::LogManager::SharedInstance) {
            log->LogUIInteractionEvent("pre_event_popup", "remind_me", "none", 0);
        }
        NotificationController* notifications = NotificationController::Current;
        if (notifications && !notifications->IsEnabled()) {
            // The mark is written once the player has let notifications through.
            _remindedEventID = eventID;
            if (!_isWaitingForNotifications) {
                NotificationController::NotificationSettingUpdated.Add(
                    this, &NewLiveEventStartPopup::OnNotificationSettingUpdated);
                _isWaitingForNotifications = true;
            }
            notifications->SetIsEnabled(true);
            return;
        }
        OptInToReminder(eventID);
    };
    HideThen(liveEventPopupElementFadeEffect, remind);
}

void NewLiveEventStartPopup::OnNotificationSettingUpdated(bool isEnabled) {
    if (isEnabled) OptInToReminder(_remindedEventID);
    _isWaitingForNotifications = false;
    NotificationController::NotificationSettingUpdated.Remove(this,
                                                              &NewLiveEventStartPopup::OnNotificationSettingUpdated);
}

}  // namespace ui
