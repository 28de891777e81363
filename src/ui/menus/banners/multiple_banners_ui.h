#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ui {

/// An arrangement that a menu can have in place of the carousel: one banner in the centre, or during a live event one
/// on each side.
class MultipleBannersUIController : public engine::Component {
public:
    enum class BannerType { LiveEvent, EventLeaderboard, DailySkinChallenge, RandomSkin, CenterBanner };
    DESCRIBE_NESTED_ENUM(BannerType, LiveEvent, EventLeaderboard, DailySkinChallenge, RandomSkin, CenterBanner)

    void UpdateUI() { InitializeActiveBanners(); }
    void InitializeActiveBanners();

private:
    void OnEnable() override { InitializeActiveBanners(); }
    void ShowRightBanner();
    void ShowLeftBanner();
    /// In place of whatever has its side.
    void ShowBanner(BannerType type);
    void SetBannerActive(BannerType type, bool isActive);

    /// In the order of BannerType.
    std::vector<Ref<engine::SceneObject>> _banners;
    std::vector<BannerType> _leftBanners;
    std::vector<BannerType> _rightBanners;

    DESCRIBE(MultipleBannersUIController, (engine::Component), _banners, _leftBanners, _rightBanners)
};

/// Keeps the side banners up to date as skins and event art arrive, and fits them to a narrow screen.
class MultipleBannersUI : public engine::Component {
    void OnEnable() override;
    void OnDisable() override;
    template <class Event>
    void Refresh(const Event& /*event*/) {
        _controller->InitializeActiveBanners();
    }

    Ref<MultipleBannersUIController> _controller;

    DESCRIBE(MultipleBannersUI, (engine::Component), _controller)
};

}  // namespace ui
