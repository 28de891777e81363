#pragma once

#include <optional>
#include <vector>

#include "skins/catalogue/skin.h"
#include "ui/menus/live_events/event_banner_ui.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace ui {

class LiveEventSkinDetailsUI;

/// The running event's page of the banner carousel, leaner than the single banner: the skins from the one the player
/// plays for on to the boss, that skin's details, the time left, and buttons for the event's details and an event
/// game. While a cloud save comes in it shows that it is loading, and offline it says so.
class LiveEventMultiBannerUI : public EventBannerUI {
public:
    std::vector<Ref<engine::Image>> _SkinImages;
    Ref<LiveEventSkinDetailsUI> _LiveEventSkinDetails;
    Ref<engine::SceneObject> _InfoButton;
    Ref<engine::Button> _PlayButton;
    Ref<engine::SceneObject> _loadingTextContainer;
    Ref<engine::SceneObject> _progressContainer;

    bool ShouldIncludeButtonInCycle() override;

    /// The ladder with the boss after it, as the banner last read it for the running event.
    const skins::SkinList* ActiveLiveEventSkins();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDownloadStarted();
    void OnDownloadFinished();

    void SetupSkins();
    void SetupDetails();
    void SetupCountdown();
    Routine ShowState(bool isLoading, float delay);

    std::optional<skins::SkinList> _activeLiveEventSkins;
    int _activeLiveEventID = -1;

    DESCRIBE(LiveEventMultiBannerUI, (EventBannerUI), _SkinImages, _LiveEventSkinDetails, _InfoButton, _PlayButton,
             _loadingTextContainer, _progressContainer)
};

}  // namespace ui
