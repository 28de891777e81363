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
class HorizontalLayout;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace liveevents {
class ChangeableImageTexture;
class LiveEventManager;
class LiveEventTitleController;
}  // namespace liveevents

namespace skins {
class UISkinItem;
}

namespace ui {

class ButtonController;
class CenterBannerCountdown;
class CenterBannerUI;
class LiveEventSkinDetailsUI;

/// The main menu's banner of the running event: its title, the skin the player plays for as a moving preview with its
/// details, the skins that follow, the time left, and buttons for the event's details and for an event game. It shows
/// a loading state while a cloud save comes in and says so when the device is offline.
class LiveEventCenterBannerUI : public engine::Component, public iAnimationButtonCycling {
public:
    Ref<CenterBannerUI> _CenterBannerUI;
    Ref<skins::UISkinItem> _Snake1;
    std::vector<Ref<engine::Image>> _SkinImages;
    Ref<LiveEventSkinDetailsUI> _LiveEventSkinDetails;
    Ref<CenterBannerCountdown> _CenterBannerCountdown;
    std::vector<Ref<liveevents::ChangeableImageTexture>> _ChangeableImageTextures;
    Ref<ButtonController> _PlayButtonController;
    Ref<engine::SceneObject> _playButton;
    Ref<AnimationButtonCycler> _AnimationButtonCycler;
    Ref<engine::Text> _LiveEventText;
    Ref<engine::RectTransform> _LiveEventTextContainer;
    Ref<engine::HorizontalLayout> _LiveEventTextHorizontalLayoutGroup;
    Ref<liveevents::LiveEventTitleController> _liveEventTitleController;
    Ref<engine::Image> DetailsContainerBGImage;
    Ref<engine::SceneObject> _OverlayTextObject;
    Ref<engine::Text> _OverlayText;
    Ref<engine::SceneObject> _loadingTextContainer;
    Ref<engine::SceneObject> _progressContainer;

    void OnInfoButtonPressed();
    void OnPlayButtonPressed();
    void OnInternetUnavailable(bool isUnavailable);
    void OnNetworkStateChanged(const app::OnNetworkConnectionChangedEvent& event);
    /// For a banner that the carousel selects or leaves.
    void OnBannerSelectionChanged(bool isSelected);

    bool ShouldIncludeButtonInCycle() override;
    void ExecuteAnimation() override;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDownloadStarted();
    void OnDownloadFinished();

    liveevents::LiveEventManager* _LiveEventManager() const;
    const skins::SkinList* _ActiveLiveEventSkins();
    int _ActiveLiveEventSkinIndex() const;
    void SetupSkins();
    void SetupCountdown();

    Routine ShowState(bool isLoading, float delay);
    Routine ShowDetails(float delay);

    /// The ladder of the event it was read for.
    std::optional<skins::SkinList> _activeLiveEventSkins;
    int _activeLiveEventID = -1;

    DESCRIBE(LiveEventCenterBannerUI, (engine::Component), _CenterBannerUI, _Snake1, _SkinImages, _LiveEventSkinDetails,
             _CenterBannerCountdown, _ChangeableImageTextures, _PlayButtonController, _playButton,
             _AnimationButtonCycler, _LiveEventText, _LiveEventTextContainer, _LiveEventTextHorizontalLayoutGroup,
             _liveEventTitleController, DetailsContainerBGImage, _OverlayTextObject, _OverlayText,
             _loadingTextContainer, _progressContainer, OnInfoButtonPressed, OnPlayButtonPressed,
             OnBannerSelectionChanged)
};

}  // namespace ui
