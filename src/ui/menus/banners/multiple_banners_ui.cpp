/*
 * Chooses which banner objects are switched on: the centre one without a live event, or one for
 * each side during an event. InitializeActiveBanners makes the whole choice afresh and can be
 * called repeatedly. MultipleBannersUI calls it on enabling and again whenever skins or event
 * assets finish loading, since the right side waits for the event's skins.
 */
#include "ui/menus/banners/multiple_banners_ui.h"

#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "liveevents/events/live_event_manager.h"
#include "skins/catalogue/skin_events.h"
#include "skins/challenge/daily_skin_challenge_manager.h"
#include "ui/menus/banners/banner_ui_controller.h"
#include "ui/menus/menu_support.h"

namespace ui {

using app::GlobalObserver;
using liveevents::LiveEventManager;
using liveevents::OnFinishLoadingEventAssetsEvent;
using skins::OnFinishLoadingSkinEvent;
using skins::OnSkinReadyEvent;

void MultipleBannersUIController::InitializeActiveBanners() {
    if (!IsEventActive()) {
        ShowBanner(BannerType::CenterBanner);
        return;
    }
    ShowRightBanner();
    ShowLeftBanner();
}

void MultipleBannersUIController::ShowRightBanner() {
    // Returning early leaves the right side as it was; nothing is hidden until ShowBanner runs.
    if (app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::MultiplayerEnabled)) return;
    if (!BannerUIController::AreEventSkinsLoaded()) return;
    const LiveEventManager& events = *LiveEventManager::Current;
    // The leaderboard takes the place of the event's own banner only once the player has all its
    // skins and a leaderboard event is running.
    const bool showsLeaderboard = events.AllEventSkinsUnlocked() && events.ActiveLeaderboardEvent();
    ShowBanner(showsLeaderboard ? BannerType::EventLeaderboard : BannerType::LiveEvent);
}

void MultipleBannersUIController::ShowLeftBanner() {
    const auto& challenge = skins::DailySkinChallengeManager::Current;
    const LiveEventManager& events = *LiveEventManager::Current;
    // The left side needs a challenge manager and an event of either kind, even when the random
    // skin would be shown.
    if (!challenge || (!events.ActiveLeaderboardEvent() && !events.ActiveLiveEvent())) return;
    ShowBanner(challenge->ShouldShowChallengePanel() ? BannerType::DailySkinChallenge : BannerType::RandomSkin);
}

void MultipleBannersUIController::ShowBanner(BannerType type) {
    for (const auto* side : {&_leftBanners, &_rightBanners}) {
        // During an event only the side that lists this type is cleared, so the other keeps its
        // banner. Without an event both sides are cleared.
        if (IsEventActive() && std::ranges::count(*side, type) == 0) continue;
        for (const BannerType other : *side) SetBannerActive(other, false);
    }
    if (IsEventActive()) SetBannerActive(BannerType::CenterBanner, false);
    // This comes last because the type is usually among those just switched off.
    SetBannerActive(type, true);
}

void MultipleBannersUIController::SetBannerActive(BannerType type, bool isActive) {
    // The enum's value is the index, so CenterBanner needs an entry at index 4. A type past the
    // end of a shorter list is ignored.
    const auto index = static_cast<std::size_t>(type);
    if (index < _banners.size()) SetShown(_banners[index], isActive);
}

void MultipleBannersUI::OnEnable() {
    GlobalObserver::AddObserver<OnFinishLoadingEventAssetsEvent>(
        this, &MultipleBannersUI::Refresh<OnFinishLoadingEventAssetsEvent>);
    GlobalObserver::AddObserver<OnFinishLoadingSkinEvent>(this, &MultipleBannersUI::Refresh<OnFinishLoadingSkinEvent>);
    GlobalObserver::AddObserver<OnSkinReadyEvent>(this, &MultipleBannersUI::Refresh<OnSkinReadyEvent>);
    // Catches up with anything that loaded while this was disabled and not listening.
    _controller->InitializeActiveBanners();
    // The scale is set outright, not multiplied, so repeated openings do not shrink it further.
    if (IsScreenNarrow()) Owner().SetLocalScale({0.9f, 0.9f, 0});
}

void MultipleBannersUI::OnDisable() {
    GlobalObserver::RemoveObserver<OnFinishLoadingEventAssetsEvent>(
        this, &MultipleBannersUI::Refresh<OnFinishLoadingEventAssetsEvent>);
    GlobalObserver::RemoveObserver<OnFinishLoadingSkinEvent>(this,
                                                             &MultipleBannersUI::Refresh<OnFinishLoadingSkinEvent>);
    GlobalObserver::RemoveObserver<OnSkinReadyEvent>(this, &MultipleBannersUI::Refresh<OnSkinReadyEvent>);
}

}  // namespace ui
