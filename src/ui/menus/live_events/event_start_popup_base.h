#pragma once

#include <span>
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
class SnakeLiveEventSprites;
enum class LiveEventSpriteType;
}  // namespace liveevents

namespace ui {

class PopupTransitionAnimation;

enum class StartPopupType { None, PreEvent, StartEvent };

/// What the two layouts of the event start popup share: the buttons of both modes, the theme's pictures, the small
/// print and the way out, all of them about the one event that the layout presents.
class EventStartPopupBase : public engine::Component, public app::IBackButtonAction, public IPopup {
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
    Ref<PopupTransitionAnimation> liveEventPopupElementFadeEffect;

    PopupType Type() const override { return PopupType::EventStartPopup; }
    void OnBackButtonPressed() override;

    virtual void SetupPopupType() = 0;
    virtual void SetupLiveEventUI() = 0;
    void SetupDisclaimerText();
    void UpdatePlayButton() {}

    void OnOkButtonClick();
    void OnPlayButtonPress();
    void OnDismissTriggered();
    void GoToNextScreen();

protected:
    /// The event that the popup speaks of; none without one.
    virtual const liveevents::SnakeLiveEvent* PresentedEvent() const = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// "Remind me" before the event, OK and Play once it runs; the corner's close button in both.
    void ShowModeButtons(bool isPreEvent);
    /// The theme's pictures of the event's skins, in that order, its button shine and its title.
    void ShowThemePictures(const liveevents::SnakeLiveEventSprites& sprites,
                           std::span<const liveevents::LiveEventSpriteType> pictures);
    /// Closes the popup and takes the reminder of the presented event; with notifications off, it switches them on
    /// and schedules the reminder once the device lets them through.
    void RemindOfPresentedEvent(bool logsTheChoice);
    void OnNotificationSettingUpdated(bool isEnabled);

private:
    /// The event that "remind me" was pressed for, until notifications come on.
    int _remindedEventID = 0;
    bool _isWaitingForNotifications = false;

    DESCRIBE(EventStartPopupBase, (engine::Component), closeButton, DateText, PreEventOkayButton, StartEventOkayButton,
             playButton, _LiveEventTitleController, disclaimerText, PopupBackground, skinImages, OkButtonForeground,
             liveEventPopupElementFadeEffect, OnOkButtonClick, OnPlayButtonPress)
};

}  // namespace ui
