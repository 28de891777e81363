/*
 * Runs the event's banner: the active skin on a snake, the skins that follow it, the countdown,
 * and either a loading text or the progress. Enabling it subscribes to the cloud save's download
 * signals, has the manager set up its active skin, fills the pictures, and then starts routines
 * that wait for the save or a time limit. Later download signals switch between loading and
 * progress again. The ladder is kept between enablings and stored afresh for another event or when
 * a stored preference asks for it.
 */
#include "ui/menus/live_events/live_event_center_banner_ui.h"

#include "app/auth/authentication_manager.h"
#include "app/config/shared_app_config.h"
#include "app/net/network_availability_manager.h"
#include "app/time/game_time.h"
#include "core/text/color_helper.h"
#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/view/stage_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/theme/changeable_texture.h"
#include "liveevents/theme/live_event_title_controller.h"
#include "player/cloud/cloud_save_manager.h"
#include "skins/catalogue/skin_helper.h"
#include "skins/menu/ui_skin_item.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/banners/center_banner.h"
#include "ui/menus/buttons/interatable_items_manager.h"
#include "ui/menus/live_events/event_screen_steps.h"
#include "ui/menus/live_events/live_event_skin_details_ui.h"
#include "ui/menus/preview/player_model.h"
#include "ui/shell/ui_manager.h"
#include "ui/sound_manager.h"
#include "ui/widgets/buttons/button_controller.h"

namespace ui {
namespace {

using game::GameType;
using liveevents::LiveEventManager;
using player::CloudSaveManager;

// The longest time, in seconds, that the banner waits for the cloud save before showing what it
// has.
constexpr float LoadingPatience = 5;

/// Until the cloud save is in, or `delay` seconds of real time have passed.
engine::ConditionWait UntilSyncedOr(float delay) {
    // The deadline is fixed when the wait is created. A delay of 0 is met at the first check,
    // whether or not the save is still loading; a delay of 5 ends at the sync or after five
    // seconds, whichever comes first.
    const double deadline = engine::Time::RealNow() + delay;
    return engine::Until([deadline] { return !CloudSaveManager::IsLoading() || engine::Time::RealNow() >= deadline; });
}

}  // namespace

// Registration lasts from Awake to OnDestroy, so disabling the banner does not take its button off
// the list.
void LiveEventCenterBannerUI::Awake() {
    if (InteratableItemsManager::current && _playButton) {
        InteratableItemsManager::current->AddButton(_playButton->GetComponent<engine::Button>());
    }
}

void LiveEventCenterBannerUI::OnDestroy() {
    if (InteratableItemsManager::current && _playButton) {
        InteratableItemsManager::current->RemoveButton(_playButton->GetComponent<engine::Button>());
    }
}

LiveEventManager* LiveEventCenterBannerUI::_LiveEventManager() const {
    return LiveEventManager::Current;
}

// Returns a pointer into the stored ladder, or null before the first fill. It must not be kept
// across a reset or a change of event.
const skins::SkinList* LiveEventCenterBannerUI::_ActiveLiveEventSkins() {
    const LiveEventManager* events = _LiveEventManager();
    const liveevents::SnakeLiveEvent* event = events ? events->ActiveLiveEvent() : nullptr;
    // With no active event the last ladder stays in use.
    if (!event) return _activeLiveEventSkins ? &*_activeLiveEventSkins : nullptr;
    // An ID of -1 means that no event has been remembered yet. After event 7, event 8 replaces the
    // ladder. If the ladder was reset while event 7 still runs, the IDs match and the first-time
    // test refills it, once the manager has its skins and the event its boss.
    const bool otherEvent = _activeLiveEventID != -1 && _activeLiveEventID != event->ID;
    const bool firstTime = !_activeLiveEventSkins && events->HasSetupLiveEventSkins() && event->BossSkin();
    if (otherEvent || firstTime) {
        _activeLiveEventID = event->ID;
        _activeLiveEventSkins = events->ActiveLiveEventSkins();
    }
    return _activeLiveEventSkins ? &*_activeLiveEventSkins : nullptr;
}

int LiveEventCenterBannerUI::_ActiveLiveEventSkinIndex() const {
    // Without a manager the answer is -1, which SetupSkins takes as nothing to show.
    return _LiveEventManager() ? _LiveEventManager()->CurrentActiveSkinIndex() : -1;
}

void LiveEventCenterBannerUI::OnEnable() {
    CloudSaveManager::OnCloudSaveDownloadStarted.Add(this, &LiveEventCenterBannerUI::OnDownloadStarted);
    CloudSaveManager::OnCloudSaveDownloadFinished.Add(this, &LiveEventCenterBannerUI::OnDownloadFinished);
    // The request is cleared once honoured, so it costs one refill. It has to come before
    // SetupSkins, which reads the ladder.
    if (engine::Preferences::GetInt(LiveEventManager::ShouldResetLiveEventSkinsKey, 0) != 0) {
        _activeLiveEventSkins.reset();
        engine::Preferences::SetInt(LiveEventManager::ShouldResetLiveEventSkinsKey, 0);
    }
    EnableBanner();
    // Comes before SetupSkins and the routines, which ask the manager for the active skin and its
    // index.
    if (LiveEventManager* events = _LiveEventManager()) events->SetupActiveSkin();
    if (const liveevents::SnakeLiveEvent* event = LiveEventManager::RunningEvent();
        event && _liveEventTitleController) {
        _liveEventTitleController->SetupUsingSnakeLiveEvent(event);
    }
    SetupSkins();
    SetupCountdown();

    const bool isLoading = CloudSaveManager::IsLoading();
    // While the save loads, this shows the loading text at once, and the next call swaps it for
    // the progress at the sync or after five seconds; the details wait just as long. With no load
    // under way, none of the three has to wait for the save.
    StartRoutine(ShowState(isLoading, 0));
    StartRoutine(ShowState(false, LoadingPatience));
    StartRoutine(ShowDetails(isLoading ? LoadingPatience : 0));
}

void LiveEventCenterBannerUI::OnDisable() {
    CloudSaveManager::OnCloudSaveDownloadStarted.Remove(this, &LiveEventCenterBannerUI::OnDownloadStarted);
    CloudSaveManager::OnCloudSaveDownloadFinished.Remove(this, &LiveEventCenterBannerUI::OnDownloadFinished);
    DisableBanner();
    if (_Snake1 && _Snake1->Model) _Snake1->Model->StopWiggleAnimation(false);
}

void LiveEventCenterBannerUI::SetupSkins() {
    const skins::SkinList* ladder = _ActiveLiveEventSkins();
    const int index = _ActiveLiveEventSkinIndex();
    if (!_LiveEventManager() || !ladder || ladder->empty() || index == -1) return;
    const int count = static_cast<int>(ladder->size());
    // The manager keeps the index on the ladder while the event leaderboard is off; past it there is nothing to show.
    if (index >= count) return;
    for (std::size_t i = 0; i < _SkinImages.size(); ++i) {
        // The pictures start one past the active skin and wrap round: on a ladder of 4 with index
        // 2, they show skins 3, 0 and 1. A fourth picture would come back to skin 2 itself.
        const skins::SkinPtr& skin = (*ladder)[static_cast<std::size_t>((index + static_cast<int>(i) + 1) % count)];
        ShowSkinPicture(_SkinImages[i], skin);
    }
    if (_Snake1 && _Snake1->Model && (*ladder)[static_cast<std::size_t>(index)]) {
        _Snake1->Model->Setup((*ladder)[static_cast<std::size_t>(index)], PlayerModelDirection::Down, 1, true);
        _Snake1->Model->StartWiggleAnimation();
    }
}

void LiveEventCenterBannerUI::SetupCountdown() {
    const liveevents::SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    if (!event || !_CenterBannerCountdown) return;
    // ShowEventCountdown makes the same checks, but the event is needed here too, for its colour.
    ShowEventCountdown(_CenterBannerCountdown);
    _CenterBannerCountdown->SetupCountdownColor(core::ColorHelper::HexStringToColor(event->UI.LiveEventEndTextColor()));
}

Routine LiveEventCenterBannerUI::ShowState(bool isLoading, float delay) {
    // Read before the wait, so the routine works with the target as it was when started. Without a
    // target both containers end up off.
    const bool hasTarget = _LiveEventManager() && _LiveEventManager()->ActiveSkin();
    co_await UntilSyncedOr(delay);
    if (_loadingTextContainer) _loadingTextContainer->SetActive(hasTarget && isLoading);
    // The progress follows one frame after the loading text, so the two do not change in the same
    // frame.
    co_await engine::NextFrame();
    if (_progressContainer) _progressContainer->SetActive(hasTarget && !isLoading);
}

Routine LiveEventCenterBannerUI::ShowDetails(float delay) {
    co_await UntilSyncedOr(delay);
    // The manager is asked after the wait, so the details reflect what the sync brought in.
    const LiveEventManager* events = _LiveEventManager();
    const liveevents::SnakeLiveEvent* event = events ? events->ActiveLiveEvent() : nullptr;
    const skins::SkinPtr target = events ? events->ActiveSkin() : nullptr;
    // With remote features on, an event and a target are enough, even when every skin is won. With
    // them off, a fully won event shows no details.
    const bool shows =
        event && target && (app::AuthenticationManager::IsRemoteFeaturesEnabled() || !event->AllEventSkinsUnlocked());
    // The backdrop is hidden by its colour, so its object stays active, and it is handled even
    // when there is no details panel.
    if (DetailsContainerBGImage) DetailsContainerBGImage->color = shows ? Color::White : Color::Clear;
    if (!_LiveEventSkinDetails) co_return;
    _LiveEventSkinDetails->Owner().SetActive(shows);
    // Reached only with both event and target present, which the dereference of target relies on.
    if (shows) _LiveEventSkinDetails->Setup(event, target, skins::SkinHelper::IsSkinUnlocked(target->ID), -1);
}

void LiveEventCenterBannerUI::OnDownloadStarted() {
    StartRoutine(ShowState(true, 0));
}

void LiveEventCenterBannerUI::OnDownloadFinished() {
    StartRoutine(ShowState(false, 0));
}

void LiveEventCenterBannerUI::OnPlayButtonPressed() {
    PlayButtonTap();
    if (!_LiveEventManager()) return;
    // A banner that has a handler is given the start as a callback; otherwise the game starts
    // directly. Without a manager the press only makes its sound.
    if (_CenterBannerUI && _CenterBannerUI->OnPlayPressed) return _CenterBannerUI->OnPlayPressed(StartEventOrBoardGame);
    StartEventOrBoardGame();
}

void LiveEventCenterBannerUI::OnBannerSelectionChanged(bool isSelected) {
    if (!app::SharedAppConfig::IsGameUIFeatureOn(app::GameUIEnableFeatureConstants::LELessProminentOnHomeScreenEnabled))
        return;
    game::StageManager* stage = game::StageManager::current;
    // Acts only when the stage disagrees with the selection: selecting on a Normal stage switches
    // it to Event, and deselecting an Event stage returns it to Normal. Deselecting on a stage of
    // some other type compares false with false and leaves it as it is.
    if (stage && (stage->CurrentGameType == GameType::Event) != isSelected) {
        stage->UpdateStageWithGameType(isSelected ? GameType::Event : GameType::Normal);
    }
}

bool LiveEventCenterBannerUI::ShouldIncludeButtonInCycle() {
    // Asks for activity in the hierarchy, so a button under a switched-off parent is left out of
    // the cycle too.
    return _playButton && _playButton->ActiveInHierarchy();
}

}  // namespace ui
