#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "ui/menus/banners/center_banner.h"

namespace engine {
class CanvasGroup;
}
namespace liveevents {
struct UpdateUIEvent;
}
namespace skins {
struct OnSkinReadyEvent;
}

namespace ui {

class MultiBannerScrollView;

/// The order of the banners.
class IEnabledBannerData {
public:
    virtual ~IEnabledBannerData() = default;
    virtual std::vector<BannerType> Banners() const = 0;
};

class DefaultEnabledBannerData : public IEnabledBannerData {
public:
    std::vector<BannerType> Banners() const override;
};

/// Puts the daily challenge before the live event.
class LessProminentLEBannerData : public IEnabledBannerData {
public:
    std::vector<BannerType> Banners() const override;
};

/// Knows which ways into a match are open just now, one banner each, and passes their play taps on to the menu. How
/// they are shown is up to the derived class.
class BannerUIController : public engine::Component {
public:
    /// The menu listens: it hides itself and then runs the action.
    static inline engine::Event<CenterBannerUI::Action> HideMenuAnimationOnButtonPressed;

    bool ShouldShowLiveEventBanner = true;
    /// On show, in their order.
    std::vector<BannerType> ActiveBanners;
    std::vector<BannerType> AvailableBanners;

    virtual void UpdateUI(bool shouldAnimate) = 0;
    /// Until the next update.
    void HideBanner(BannerType type);
    /// Empty while no menu listens.
    static CenterBannerUI::PlayHandler MenuPlayHandler();
    /// An event runs, and all of its skins have arrived.
    static bool AreEventSkinsLoaded();

protected:
    void Start() override;
    /// Fills AvailableBanners. ActiveBanners stays as it is shown.
    void InitializeActiveBanners();
    CenterBannerUI* FindBanner(BannerType type) const;

    std::vector<Ref<CenterBannerUI>> _banners;

private:
    Routine AssignPlayHandlers();

    DESCRIBE(BannerUIController, (engine::Component), ShouldShowLiveEventBanner, _banners)
};

/// Shows the first of the banners, or all of them in a carousel, and fades the area while they change.
class CenterBannerUIController : public BannerUIController {
public:
    void UpdateUI(bool shouldAnimate) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEventLookChanged(const liveevents::UpdateUIEvent& /*event*/) { UpdateUI(true); }
    void OnSkinReady(const skins::OnSkinReadyEvent& /*event*/) { UpdateUI(false); }
    void OnDailyChallengeCompleted();

    std::vector<BannerType> AvailableInOrder() const;
    Routine UpdateNextFrame();
    Routine ShowBanners(bool shouldAnimate);
    Routine ShowFirstBanner(bool shouldAnimate);
    /// Ends while the area is invisible; it fades back in by itself.
    Routine StartBannersAnimation();

    Ref<engine::CanvasGroup> _bannerArea;
    Ref<MultiBannerScrollView> _carousel;
    Ref<engine::SceneObject> _singleBannerContainer;
    Ref<engine::SceneObject> _multiBannerContainer;
    std::shared_ptr<const IEnabledBannerData> _order = std::make_shared<DefaultEnabledBannerData>();
    engine::TweenHandle _fade;

    DESCRIBE(CenterBannerUIController, (BannerUIController), _bannerArea, _carousel, _singleBannerContainer,
             _multiBannerContainer)
};

}  // namespace ui
