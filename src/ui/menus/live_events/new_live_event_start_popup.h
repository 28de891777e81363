#pragma once

#include <memory>
#include <vector>

#include "app/input/back_button_service.h"
#include "engine/scene/component.h"
#include "ui/shell/popups/popup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace liveevents {
class LiveEventTitleController;
class SnakeLiveEvent;
}  // namespace liveevents

namespace ui {

class PopupTransitionAnimation;

enum class StartPopupType { None, PreEvent, StartEvent };

/// Announces an event: before it starts, with the days left and a button that asks to be reminded; once it runs, with
/// its dates and a button to play.
class NewLiveEventStartPopup : public engine::Component, public app::IBackButtonAction, public IPopup {
public:
    Ref<engine::SceneObject> closeButton;
    Ref<engine::Text> DateText;
    Ref<engine::Text> DateText2;
    Ref<engine::SceneObject> PreEventOkayButton;
    Ref<engine::SceneObject> StartEventOkayButton;
    Ref<engine::SceneObject> playButton;
    Ref<engine::SceneObject> DateText2Container;
    Ref<liveevents::LiveEventTitleController> _LiveEventTitleController;
    Ref<engine::Text> disclaimerText;
    Ref<engine::Image> PopupBackground;
    std::vector<Ref<engine::Image>> skinImages;
    Ref<engine::Image> OkButtonForeground;
    Ref<PopupTransitionAnimation> liveEventPopupElementFadeEffect;

    /// The event it presents; its opener sets it, and it is cleared as the popup closes.
    std::shared_ptr<liveevents::SnakeLiveEvent> CurrentLiveEvent;

    PopupType Type() const override { return PopupType::EventStartPopup; }
    void Show() override;
    void OnBackButtonPressed() override;

    StartPopupType GetPopupType() const;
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
    void OnNotificationSettingUpdated(bool isEnabled);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static bool LeCardStyleEnabled();
    void Log(std::string_view choice) const;

    /// The event that "remind me" was pressed for, until notifications come on.
    int _remindedEventID = 0;
    bool _isWaitingForNotifications = false;

    DESCRIBE(NewLiveEventStartPopup, (engine::Component), closeButton, DateText, DateText2, PreEventOkayButton,
             StartEventOkayButton, playButton, DateText2Container, _LiveEventTitleController, disclaimerText,
             PopupBackground, skinImages, OkButtonForeground, liveEventPopupElementFadeEffect, OnRemindButtonClicked,
             OnCloseButtonClicked, OnOkButtonClick, OnPlayButtonPress)
};

}  // namespace ui
