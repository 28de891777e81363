#pragma once

#include <vector>

#include "app/input/back_button_service.h"
#include "engine/scene/component.h"
#include "ui/menus/live_events/new_live_event_start_popup.h"
#include "ui/shell/popups/popup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace liveevents {
class LiveEventTitleController;
}

namespace ui {

class PopupTransitionAnimation;

/// The start popup of the menus that show several events: it always presents the running event, or the next one
/// while none runs, with three skin pictures and its dates and times over a shadow of the theme's.
class LiveEventStartPopup : public engine::Component, public app::IBackButtonAction, public IPopup {
public:
    Ref<engine::SceneObject> closeButton;
    Ref<engine::Text> DateText;
    Ref<engine::SceneObject> PreEventOkayButton;
    Ref<engine::SceneObject> StartEventOkayButton;
    Ref<engine::SceneObject> playButton;
    Ref<liveevents::LiveEventTitleController> _LiveEventTitleController;
    Ref<engine::Text> disclaimerText;
    Ref<engine::Image> PopupBackground;
    std::vector<Ref<engine::Image>> skinImages;
    Ref<engine::Image> OkButtonForeground;
    Ref<engine::Image> dateShadowImage;
    Ref<PopupTransitionAnimation> liveEventPopupElementFadeEffect;

    PopupType Type() const override { return PopupType::EventStartPopup; }
    void Show() override;
    void OnBackButtonPressed() override;

    static StartPopupType GetPopupType();
    void SetupPopupType();
    void SetupLiveEventUI();
    void SetupDisclaimerText();
    void SetTextColorByEvent();
    void UpdatePlayButton() {}

    void OnRemindButtonClicked();
    void OnCloseButtonClicked();
    void OnOkButtonClick();
    void OnPlayButtonPress();
    void OnDismissTriggered();
    void GoToNextScreen();
    /// Confirms and closes, with the reminder taken, for a control that only knows that notifications came on.
    void HandleEnabledNotification();
    void OnNotificationSettingUpdated(bool isEnabled);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Log(std::string_view choice) const;
    void SetupSprites();

    bool _isWaitingForNotifications = false;

    DESCRIBE(LiveEventStartPopup, (engine::Component), closeButton, DateText, PreEventOkayButton, StartEventOkayButton,
             playButton, _LiveEventTitleController, disclaimerText, PopupBackground, skinImages, OkButtonForeground,
             dateShadowImage, liveEventPopupElementFadeEffect, OnRemindButtonClicked, OnCloseButtonClicked,
             OnOkButtonClick, OnPlayButtonPress, HandleEnabledNotification)
};

}  // namespace ui
