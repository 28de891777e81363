#pragma once

#include <memory>
#include <vector>

#include "app/input/back_button_service.h"
#include "engine/scene/component.h"
#include "skins/catalogue/skin.h"
#include "ui/shell/popups/popup.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace liveevents {
class LiveEventTitleController;
class SnakeLiveEvent;
}  // namespace liveevents

namespace ui {

class LiveEventSkinDetailsUI;
class PopupTransitionAnimation;

/// One card of the event's ladder in the info popup: the skin's picture, a lock, and a grown look when selected.
class LiveEventSkinObject : public engine::Component {
public:
    Ref<engine::SceneObject> LockObject;
    float SizeDifference = 0.15f;
    float AlphaDifference = 0.5f;
    float AnimationDuration = 0.25f;
    Ref<engine::Image> skinImage;

    int skinID() const { return _skinID; }
    bool IsSelected() const { return isSelected; }

    void SetupSkin(const liveevents::SnakeLiveEvent* liveEvent, int skinId, const engine::SpritePtr& sprite);
    /// A null event is the running one. The target and won skins never show a lock.
    void UpdateLockImage(const liveevents::SnakeLiveEvent* liveEvent);
    void SelectSkin();
    void DeselectSkin();
    void OnSpriteClick();
    void SetAsLastInHierarchy() { Owner().SetAsLastSibling(); }

private:
    void OnDisable() override { StopAllRoutines(); }
    Routine Select();
    Routine Deselect();
    void SetLook(float grown, float alpha);

    bool isSelected = false;
    int _skinID = 0;
    Color currentColor;

    DESCRIBE(LiveEventSkinObject, (engine::Component), LockObject, SizeDifference, AlphaDifference, AnimationDuration,
             skinImage, OnSpriteClick)
};

/// Presents one event: its title and dates, an optional disclaimer, its ladder of skins as cards, the details of the
/// selected one, and buttons to play and to close. It opens from the banners and, once a day, by itself.
class LiveEventInfoPopup : public engine::Component, public app::IBackButtonAction, public IPopup {
public:
    Ref<engine::Text> DateText;
    Ref<engine::RectTransform> CloseButton;
    Ref<engine::Image> PopupBackground;
    Ref<engine::Image> SkinDetailsShadow;
    Ref<engine::Image> SkinTitleShadowImage;
    std::vector<Ref<engine::Image>> LockImages;
    Ref<LiveEventSkinDetailsUI> LiveEventSkinDetails;
    std::vector<Ref<LiveEventSkinObject>> eventSkinObjects;
    Ref<liveevents::LiveEventTitleController> _LiveEventTitleController;
    Ref<PopupTransitionAnimation> liveEventPopupElementFadeEffect;
    Ref<engine::Text> disclaimerText;

    PopupType Type() const override { return PopupType::EventInfoPopup; }
    void Show() override;
    void OnBackButtonPressed() override;

    void UpdateWithLiveEvent(liveevents::SnakeLiveEvent* liveEvent);
    void UpdateUI(const liveevents::SnakeLiveEvent* liveEvent);
    int SelectedSkinId() const { return currentSelectedSkinId; }
    /// Rebuilds the details and brings the card forward.
    void SetSelectedSkinId(int skinId);
    void UpdatePlayButton() {}

    void OnPlayButtonPress();
    void OnCloseButtonPress();
    void GoToNextScreen();

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetupSkins(const liveevents::SnakeLiveEvent* liveEvent);
    void SetupTheme(const liveevents::SnakeLiveEvent* liveEvent);
    void SetupSkinDetails(const liveevents::SnakeLiveEvent* liveEvent);
    void SetupSelectedSnake();
    const liveevents::SnakeLiveEvent* ShownEvent() const;
    Routine RaiseCloseButton();
    void Log(std::string_view choice) const;

    int currentSelectedSkinId = 0;
    std::shared_ptr<liveevents::SnakeLiveEvent> _CurrentLiveEvent;
    skins::SkinList ActiveLiveEventSkins;
    float initialCloseButtonYPosition = 0;
    bool hasSetInitialCloseButtonYPosition = false;
    /// Filled in while hidden: the close button is placed once the popup shows.
    bool isCloseButtonToRaise = false;

    DESCRIBE(LiveEventInfoPopup, (engine::Component), DateText, CloseButton, PopupBackground, SkinDetailsShadow,
             SkinTitleShadowImage, LockImages, LiveEventSkinDetails, eventSkinObjects, _LiveEventTitleController,
             liveEventPopupElementFadeEffect, disclaimerText, OnPlayButtonPress, OnCloseButtonPress)
};

}  // namespace ui
