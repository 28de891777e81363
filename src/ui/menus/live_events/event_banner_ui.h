#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/widgets/buttons/animation_button_cycler.h"

namespace app {
struct OnNetworkConnectionChangedEvent;
}

namespace engine {
class HorizontalLayout;
class RectTransform;
class Text;
}  // namespace engine

namespace liveevents {
class ChangeableImageTexture;
}

namespace ui {

class ButtonController;
class CenterBannerCountdown;

/// What the main menu's event banners share: the caption whose holder is sized to it, the time left, the pictures in
/// the event's look, the message over the banner while the device is offline, the play button that the menu's cycler
/// bounces in its turn, and the buttons for the event's details and for a game.
class EventBannerUI : public engine::Component, public iAnimationButtonCycling {
public:
    Ref<CenterBannerCountdown> _CenterBannerCountdown;
    std::vector<Ref<liveevents::ChangeableImageTexture>> _ChangeableImageTextures;
    Ref<ButtonController> _PlayButtonController;
    Ref<AnimationButtonCycler> _AnimationButtonCycler;
    Ref<engine::Text> _LiveEventText;
    Ref<engine::RectTransform> _LiveEventTextContainer;
    Ref<engine::HorizontalLayout> _LiveEventTextHorizontalLayoutGroup;
    /// Optional: the message shown over the banner while the device is offline.
    Ref<engine::SceneObject> _OverlayTextObject;
    Ref<engine::Text> _OverlayText;

    /// The running event's details.
    virtual void OnInfoButtonPressed();
    /// The running event's game, or its board's once the ladder is won.
    virtual void OnPlayButtonPressed();
    void ExecuteAnimation() override;

protected:
    /// The pictures take the event's look, the offline message its text and state, and the caption's holder its
    /// width a frame on; the banner follows the network until DisableBanner.
    void EnableBanner();
    void DisableBanner();
    void ShowOffline(bool offline);

private:
    void OnNetworkChanged(const app::OnNetworkConnectionChangedEvent& change);

    DESCRIBE(EventBannerUI, (engine::Component), _CenterBannerCountdown, _ChangeableImageTextures,
             _PlayButtonController, _AnimationButtonCycler, _LiveEventText, _LiveEventTextContainer,
             _LiveEventTextHorizontalLayoutGroup, _OverlayTextObject, _OverlayText, OnInfoButtonPressed,
             OnPlayButtonPressed)
};

}  // namespace ui
