#pragma once

#include <optional>
#include <vector>

#include "skins/catalogue/skin.h"
#include "ui/menus/live_events/event_banner_ui.h"

namespace engine {
class Image;
}

namespace liveevents {
class LiveEventManager;
class LiveEventTitleController;
}  // namespace liveevents

namespace skins {
class UISkinItem;
}

namespace ui {

class CenterBannerUI;
class LiveEventSkinDetailsUI;

/// The main menu's banner of the running event: its title, the skin the player plays for as a moving preview with its
/// details, the skins that follow, the time left, and buttons for the event's details and for an event game. It shows
/// a loading state while a cloud save comes in and says so when the device is offline.
class LiveEventCenterBannerUI : public EventBannerUI {
public:
    Ref<CenterBannerUI> _CenterBannerUI;
    Ref<skins::UISkinItem> _Snake1;
    std::vector<Ref<engine::Image>> _SkinImages;
    Ref<LiveEventSkinDetailsUI> _LiveEventSkinDetails;
    Ref<engine::SceneObject> _playButton;
    Ref<liveevents::LiveEventTitleController> _liveEventTitleController;
    Ref<engine::Image> DetailsContainerBGImage;
    Ref<engine::SceneObject> _loadingTextContainer;
    Ref<engine::SceneObject> _progressContainer;

    /// The carousel's banner may wait to start the game.
    void OnPlayButtonPressed() override;
    /// For a banner that the carousel selects or leaves.
    void OnBannerSelectionChanged(bool isSelected);

    bool ShouldIncludeButtonInCycle() override;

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

    DESCRIBE(LiveEventCenterBannerUI, (EventBannerUI), _CenterBannerUI, _Snake1, _SkinImages, _LiveEventSkinDetails,
             _playButton, _liveEventTitleController, DetailsContainerBGImage, _loadingTextContainer, _progressContainer,
             OnBannerSelectionChanged)
};

}  // namespace ui
