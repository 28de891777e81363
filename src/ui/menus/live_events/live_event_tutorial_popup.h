#pragma once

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
}

namespace ui {

class PopupTransitionAnimation;

/// Introduces the running event before the player's first game in it: its title and dates, what it is about, its
/// skins and boss, its roaming pellet and any small print, in its theme. Play starts the event game.
class LiveEventTutorialPopup : public engine::Component, public app::IBackButtonAction, public IPopup {
public:
    static inline Ref<LiveEventTutorialPopup> Current;

    Ref<engine::SceneObject> EventTutorialUI;
    Ref<engine::Text> DateText;
    /// Their shadows are switched on only when the event gives one.
    Ref<engine::Text> DescriptionText;
    Ref<engine::Text> PowerupText;
    std::vector<Ref<engine::Image>> skinImages;
    Ref<engine::Image> bossSkinImage;
    Ref<engine::Image> PopupBackground;
    Ref<engine::Image> PowerUpImage;
    Ref<engine::Image> PowerUpGlowImage;
    Ref<liveevents::LiveEventTitleController> _LiveEventTitleController;
    Ref<PopupTransitionAnimation> liveEventPopupElementFadeEffect;
    Ref<engine::Text> disclaimerText;

    PopupType Type() const override { return PopupType::EventTutorialPopup; }
    void Show() override;
    void OnBackButtonPressed() override;

    void OnNextButtonPressed();
    void OnCloseButtonPressed();
    void GoToNextScreen();
    void SetupSkinImages();
    void SetupLiveEventUI();
    void SetTextColorByEvent();
    void SetupDisclaimerText();
    void UpdatePlayButton() {}

private:
    void Awake() override { Current = this; }
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(LiveEventTutorialPopup, (engine::Component), EventTutorialUI, DateText, DescriptionText, PowerupText,
             skinImages, bossSkinImage, PopupBackground, PowerUpImage, PowerUpGlowImage, _LiveEventTitleController,
             liveEventPopupElementFadeEffect, disclaimerText, OnNextButtonPressed, OnCloseButtonPressed)
};

}  // namespace ui
