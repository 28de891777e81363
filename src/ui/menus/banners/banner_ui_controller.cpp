/*
 * Decides which banners the main menu offers and shows them as a carousel or as a single banner.
 * UpdateUI first collects the types that are available now, then starts a routine that puts them
 * in the order of `_order` and displays them. AvailableBanners holds what could be shown,
 * ActiveBanners what was picked from it. Play buttons are connected separately, once the menu has
 * registered its handler.
 */
#include "ui/menus/banners/banner_ui_controller.h"

#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "skins/catalogue/skin_events.h"
#include "skins/challenge/daily_skin_challenge_manager.h"
#include "ui/menus/banners/daily_skin_challenge_center_banner.h"
#include "ui/menus/banners/multi_banner_scroll_view.h"
#include "ui/menus/banners/random_skin_manager.h"
#include "ui/shell/end_ui_helper.h"

namespace ui {

using app::GlobalObserver;
using app::SharedAppConfig;
using liveevents::LiveEventManager;
using enum BannerType;

namespace {

constexpr float FadeOutTime = 0.1f;

}  // namespace

// The order is a ranking: in single mode the first available type is the one shown.
std::vector<BannerType> DefaultEnabledBannerData::Banners() const {
    return {EventLeaderboard, LiveEvent, DailySkinChallenge, RandomSkin};
}

// Ranks the daily challenge above both event banners.
std::vector<BannerType> LessProminentLEBannerData::Banners() const {
    return {DailySkinChallenge, EventLeaderboard, LiveEvent, RandomSkin};
}

void BannerUIController::Start() {
    StartRoutine(AssignPlayHandlers());
}

Routine BannerUIController::AssignPlayHandlers() {
    while (HideMenuAnimationOnButtonPressed.IsEmpty()) co_await engine::NextFrame();
    for (CenterBannerUI* banner : _banners) banner->AssignOnPlayHandler(MenuPlayHandler());
}

CenterBannerUI::PlayHandler BannerUIController::MenuPlayHandler() {
    if (HideMenuAnimationOnButtonPressed.IsEmpty()) return {};
    return [](const CenterBannerUI::Action& start) { HideMenuAnimationOnButtonPressed.Invoke(start); };
}

bool BannerUIController::AreEventSkinsLoaded() {
    const LiveEventManager* events = LiveEventManager::Current;
    // At least as many loaded skins as the event lists are needed; an event that lists none passes
    // at once.
    return events && events->IsEventActive() && events->ActiveLiveEvent() &&
           events->ActiveLiveEventSkins().size() >= events->ActiveLiveEvent()->SkinIDs.size();
}

void BannerUIController::InitializeActiveBanners() {
    AvailableBanners.clear();
    if (player::LocalUser::HasCompletedTutorial() && ShouldShowLiveEventBanner && AreEventSkinsLoaded()) {
        // AreEventSkinsLoaded has already established that Current and its active event exist.
        const LiveEventManager& events = *LiveEventManager::Current;
        const bool showsLeaderboard =
            SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::EventLeaderboardEnabled) &&
            events.AllEventSkinsUnlocked() && events.ActiveLeaderboardEvent();
        // A menu without the board's own banner keeps the event's, whose play goes to the board: with the ladder won
        // only the board's matches still count.
        const BannerType type = showsLeaderboard && FindBanner(EventLeaderboard) ? EventLeaderboard : LiveEvent;
        // At most one of the two event types is added, and only if this menu has a banner for it.
        if (FindBanner(type)) AvailableBanners.push_back(type);
    }
    const auto& challenge = skins::DailySkinChallengeManager::Current;
    if (challenge && challenge->ShouldShowChallengePanel()) AvailableBanners.push_back(DailySkinChallenge);
    if (RandomSkinManager::Current) AvailableBanners.push_back(RandomSkin);
}

// Gives the first banner of the type, or null if the menu has none.
CenterBannerUI* BannerUIController::FindBanner(BannerType type) const {
    const auto found =
        std::ranges::find(_banners, type, [](const CenterBannerUI* banner) { return banner->BannerType; });
    return found == _banners.end() ? nullptr : found->Get();
}

void BannerUIController::HideBanner(BannerType type) {
    if (CenterBannerUI* banner = FindBanner(type)) banner->Hide();
    std::erase(ActiveBanners, type);
    // Needed as well, because a ShowBanners that is still waiting rebuilds ActiveBanners from this
    // list and would bring the type back.
    std::erase(AvailableBanners, type);
}

void CenterBannerUIController::OnEnable() {
    GlobalObserver::AddObserver<liveevents::UpdateUIEvent>(this, &CenterBannerUIController::OnEventLookChanged);
    GlobalObserver::AddObserver<skins::OnSkinReadyEvent>(this, &CenterBannerUIController::OnSkinReady);
    DailySkinChallengeCenterBanner::OnDCCompleted.Add(this, &CenterBannerUIController::OnDailyChallengeCompleted);
    StartRoutine(UpdateNextFrame());
}

// Has to mirror the registrations in OnEnable, or a disabled menu would still be called.
void CenterBannerUIController::OnDisable() {
    GlobalObserver::RemoveObserver<liveevents::UpdateUIEvent>(this, &CenterBannerUIController::OnEventLookChanged);
    GlobalObserver::RemoveObserver<skins::OnSkinReadyEvent>(this, &CenterBannerUIController::OnSkinReady);
    DailySkinChallengeCenterBanner::OnDCCompleted.RemoveAll(this);
}

void CenterBannerUIController::OnDailyChallengeCompleted() {
    HideBanner(DailySkinChallenge);
    // HideBanner changes only the lists and the banner itself; the carousel has to be told to read
    // them again.
    _carousel->RefreshScrollView();
}

Routine CenterBannerUIController::UpdateNextFrame() {
    co_await engine::NextFrame();
    UpdateUI(false);
}

void CenterBannerUIController::UpdateUI(bool shouldAnimate) {
    InitializeActiveBanners();
    const bool isCarousel = EndUIHelper::IsMultiEventsV2EndUIEnabled();
    if (isCarousel &&
        SharedAppConfig::IsGameUIFeatureOn(app::GameUIEnableFeatureConstants::LELessProminentOnHomeScreenEnabled)) {
        // Chosen before the routine starts, since AvailableInOrder reads it.
        _order = std::make_shared<LessProminentLEBannerData>();
    }
    StartRoutine(isCarousel ? ShowBanners(shouldAnimate) : ShowFirstBanner(shouldAnimate));
    _multiBannerContainer->SetActive(isCarousel);
    _singleBannerContainer->SetActive(!isCarousel);
}

std::vector<BannerType> CenterBannerUIController::AvailableInOrder() const {
    std::vector<BannerType> types = _order->Banners();
    // The order in which types were collected does not matter. With LiveEvent, DailySkinChallenge
    // and RandomSkin available, the less prominent order gives DailySkinChallenge, LiveEvent,
    // RandomSkin.
    std::erase_if(types, [this](BannerType type) { return std::ranges::count(AvailableBanners, type) == 0; });
    return types;
}

Routine CenterBannerUIController::ShowBanners(bool shouldAnimate) {
    co_await engine::NextFrame();
    if (shouldAnimate) co_await StartBannersAnimation();
    // Worked out after the waits, so a banner hidden in the meantime stays out.
    ActiveBanners = AvailableInOrder();
    // Keeps the carousel from being empty.
    if (ActiveBanners.empty()) ActiveBanners.push_back(RandomSkin);
    _carousel->RefreshScrollView();
}

Routine CenterBannerUIController::ShowFirstBanner(bool shouldAnimate) {
    ActiveBanners = AvailableInOrder();
    if (ActiveBanners.empty()) co_return;
    // Copied before the wait, during which HideBanner may alter ActiveBanners.
    const BannerType first = ActiveBanners.front();
    if (shouldAnimate) co_await StartBannersAnimation();
    for (CenterBannerUI* banner : _banners) banner->BannerType == first ? banner->Show() : banner->Hide();
}

Routine CenterBannerUIController::StartBannersAnimation() {
    const float hiddenTime = SharedAppConfig::Tuning().BannerAnimationHiddenDuration;
    // A fade still running would compete with the new one for the same area's opacity.
    _fade.Kill();
    _fade =
        engine::Tweens::Sequence(this)
            .Append(engine::UiTweens::Fade(_bannerArea, 0, FadeOutTime))
            .AppendInterval(hiddenTime)
            .Append(engine::UiTweens::Fade(_bannerArea, 1, SharedAppConfig::Tuning().BannerAnimationFadeInDuration));
    // The wait starts together with the fade-out, not after it. With a hidden time of 0.5 s the
    // area is invisible from 0.1 s to 0.6 s and the caller goes on at about 0.5 s, so banners are
    // swapped unseen. That needs a hidden time of no less than FadeOutTime.
    co_await engine::Seconds(hiddenTime);
}

}  // namespace ui
