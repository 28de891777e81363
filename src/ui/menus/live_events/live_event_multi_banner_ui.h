#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "skins/catalogue/skin.h"
#include "ui/widgets/buttons/animation_button_cycler.h"

namespace app {
struct OnNetworkConnectionChangedEvent;
}

namespace engine {
class Button;
class HorizontalLayout;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace liveevents {
class ChangeableImageTexture;
class LiveEventManager;
}  // namespace liveevents

namespace ui {

class ButtonController;
class CenterBannerCountdown;
class LiveEventSkinDetailsUI;

/// The running event's page of the banner carousel, leaner than the single banner: the skins from the one the player
/// plays for on to the boss, that skin's details, the time left, and buttons for the event's details and an event
/// game. While a cloud save comes in it shows that it is loading, and offline it says so.
class LiveEventMultiBannerUI : public engine::Component, public iAnimationButtonCycling {
public:
    std::vector<Ref<engine::Image>> _SkinImages;
    Ref<LiveEventSkinDetailsUI> _LiveEventSkinDetails;
    Ref<CenterBannerCountdown> _CenterBannerCountdown;
    std::vector<Ref<liveevents::ChangeableImageTexture>> _ChangeableImageTextures;
    Ref<engine::SceneObject> _InfoButton;
    Ref<ButtonController> _PlayButtonController;
    Ref<engine::Button> _PlayButton;
    Ref<AnimationButtonCycler> _AnimationButtonCycler;
    Ref<engine::Text> _LiveEventText;
    Ref<engine::RectTransform> _LiveEventTextContainer;
    Ref<engine::HorizontalLayout> _LiveEventTextHorizontalLayoutGroup;
    Ref<engine::SceneObject> _loadingTextContainer;
    Ref<engine::SceneObject> _progressContainer;
    /// Optional: the message shown over the banner while the device is offline.
    Ref<engine::SceneObject> _OverlayTextObject;
    Ref<engine::Text> _OverlayText;

    void OnInfoButtonPressed();
    void OnPlayButtonPressed();

    bool ShouldIncludeButtonInCycle() override;
    void ExecuteAnimation() override;

    /// The ladder with the boss after it, as the banner last read it for the running event.
    const skins::SkinList* ActiveLiveEventSkins();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDownloadStarted();
    void OnDownloadFinished();
    void OnNetworkStateChanged(const app::OnNetworkConnectionChangedEvent& event);

    void SetupSkins();
    void SetupDetails();
    void SetupCountdown();
    Routine ShowState(bool isLoading, float delay);

    std::optional<skins::SkinList> _activeLiveEventSkins;
    int _activeLiveEventID = -1;

    DESCRIBE(LiveEventMultiBannerUI, (engine::Component), _SkinImages, _LiveEventSkinDetails, _CenterBannerCountdown,
             _ChangeableImageTextures, _InfoButton, _PlayButtonController, _PlayButton, _AnimationButtonCycler,
             _LiveEventText, _LiveEventTextContainer, _LiveEventTextHorizontalLayoutGroup, _loadingTextContainer,
             _progressContainer, _OverlayTextObject, _OverlayText, OnInfoButtonPressed, OnPlayButtonPressed)
};

}  // namespace ui
