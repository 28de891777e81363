#pragma once

#include "app/input/back_button_service.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "ui/shell/popups/popup.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace liveevents {
class ChangeableTexture;
struct OnFinishLoadingEventAssetsEvent;
struct OnLiveEventEndedEvent;
}  // namespace liveevents

namespace ui {

class BouncingButtonController;
class PopupTransitionAnimation;

/// The revive popup's button, which takes on the colours of a live event in that event's matches.
class ReviveButtonWithAd : public engine::Component {
public:
    void SetInteractable(bool interactable);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLiveEventEnded(const liveevents::OnLiveEventEndedEvent& event);
    void OnEventAssetsLoaded(const liveevents::OnFinishLoadingEventAssetsEvent& event);

    Ref<engine::Button> ReviveButton;
    Ref<engine::Text> text;
    /// Optional.
    Ref<liveevents::ChangeableTexture> buttonBackgroundChangeableTexture;
    Ref<engine::Image> buttonBackground;
    engine::SpritePtr buttonBackground_disabled;
    engine::SpritePtr buttonBackground_enabled;
    Ref<BouncingButtonController> bouncingButtonController;
    bool liveEventDidEnd = false;

    DESCRIBE(ReviveButtonWithAd, (engine::Component), ReviveButton, text, buttonBackgroundChangeableTexture,
             buttonBackground, buttonBackground_disabled, buttonBackground_enabled, bouncingButtonController)
};

/// Offers a player who has died to go on at the same length, for free. Declining leads to the results. The first answer
/// counts.
class ReviveUI : public engine::Component, public app::IBackButtonAction, public IPopup {
public:
    static inline Ref<ReviveUI> Current;

    PopupType Type() const override { return PopupType::RevivePopup; }
    void Show() override { Owner().SetActive(true); }

    void OnReviveButtonPressed();
    void OnBackButtonPressed() override;
    static void StartGameFromRevive();

private:
    void Awake() override { Current = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;
    void Reset();

    Ref<ReviveButtonWithAd> reviveButton;
    Ref<engine::Image> closeButton;
    engine::SpritePtr GrayCloseButton;
    engine::SpritePtr RedCloseButton;
    /// Optional.
    Ref<PopupTransitionAnimation> transitionAnimation;
    bool _closeButtonPressed = false;
    bool _reviveButtonPressed = false;

    DESCRIBE(ReviveUI, (engine::Component), reviveButton, closeButton, GrayCloseButton, RedCloseButton,
             transitionAnimation, OnReviveButtonPressed, OnBackButtonPressed)
};

}  // namespace ui
