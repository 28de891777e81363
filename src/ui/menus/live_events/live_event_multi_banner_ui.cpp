/*
 * Fills the banner each time it is enabled: the manager's active skin is refreshed first, then the
 * pictures, the details and the countdown are set from it. Between enabling and disabling it
 * listens for cloud save downloads, and each start or finish switches between the loading text and
 * the progress through ShowState. The pictures come from a ladder kept per event ID with the boss
 * at its end, while the details ask the manager directly.
 */
#include "ui/menus/live_events/live_event_multi_banner_ui.h"

#include "app/net/network_availability_manager.h"
#include "app/time/game_time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/theme/changeable_texture.h"
#include "player/cloud/cloud_save_manager.h"
#include "skins/catalogue/skin_helper.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/banners/center_banner.h"
#include "ui/menus/live_events/event_screen_steps.h"
#include "ui/menus/live_events/live_event_skin_details_ui.h"
#include "ui/shell/ui_manager.h"
#include "ui/sound_manager.h"
#include "ui/widgets/buttons/button_controller.h"

namespace ui {
namespace {

using liveevents::LiveEventManager;
using player::CloudSaveManager;

// Seconds after enabling at which the progress is shown, whether or not loading has ended.
constexpr float ProgressShownAfter = 5;

}  // namespace

// Returns null until a ladder has been read, and the last one read when no event is active.
const skins::SkinList* LiveEventMultiBannerUI::ActiveLiveEventSkins() {
    const LiveEventManager* events = LiveEventManager::Current;
    const liveevents::SnakeLiveEvent* event = events ? events->ActiveLiveEvent() : nullptr;
    if (event) {
        const bool otherEvent = _activeLiveEventID != -1 && _activeLiveEventID != event->ID;
        // The first read waits until the manager has its skins and a boss, so that no incomplete
        // ladder is kept. After that only another event ID causes a new read: with 7 kept, event 8
        // replaces the list.
        const bool firstTime =
            !_activeLiveEventSkins && events->HasSetupLiveEventSkins() && events->ActiveLiveEventBossSkin();
        if (otherEvent || firstTime) {
            _activeLiveEventID = event->ID;
            _activeLiveEventSkins = events->ActiveLiveEventSkins();
            if (events->ActiveLiveEventBossSkin()) _activeLiveEventSkins->push_back(events->ActiveLiveEventBossSkin());
        }
    }
    return _activeLiveEventSkins ? &*_activeLiveEventSkins : nullptr;
}

void LiveEventMultiBannerUI::OnEnable() {
    CloudSaveManager::OnCloudSaveDownloadStarted.Add(this, &LiveEventMultiBannerUI::OnDownloadStarted);
    CloudSaveManager::OnCloudSaveDownloadFinished.Add(this, &LiveEventMultiBannerUI::OnDownloadFinished);
    EnableBanner();
    // Comes before the setup steps, which read the active skin and its index.
    if (LiveEventManager* events = LiveEventManager::Current) events->RefreshActiveSkin(true);
    SetupSkins();
    SetupDetails();
    SetupCountdown();

    StartRoutine(ShowState(CloudSaveManager::IsLoading(), 0));
    // Runs beside the routine above, so a download that never reports its end cannot hold the
    // loading text for good.
    StartRoutine(ShowState(false, ProgressShownAfter));
}

void LiveEventMultiBannerUI::OnDisable() {
    CloudSaveManager::OnCloudSaveDownloadStarted.Remove(this, &LiveEventMultiBannerUI::OnDownloadStarted);
    CloudSaveManager::OnCloudSaveDownloadFinished.Remove(this, &LiveEventMultiBannerUI::OnDownloadFinished);
    DisableBanner();
}

void LiveEventMultiBannerUI::SetupSkins() {
    const skins::SkinList* skins = ActiveLiveEventSkins();
    const int index = LiveEventManager::Current ? LiveEventManager::Current->CurrentActiveSkinIndex() : -1;
    // An index inside the list also proves that the list is not empty, which the remainder below
    // needs.
    if (!LiveEventManager::Current || !skins || index < 0 || index >= static_cast<int>(skins->size())) return;
    // From the skin played for, on through the ladder to the boss, and round to the start.
    const std::size_t count = skins->size();
    for (std::size_t i = 0; i < _SkinImages.size(); ++i) {
        // With four entries and index 2, the images show entries 2, 3, 0 and 1. More images than
        // entries repeat the round.
        const skins::SkinPtr& skin = (*skins)[(static_cast<std::size_t>(index) + i) % count];
        if (!_SkinImages[i] || !skin) continue;
        _SkinImages[i]->SetSprite(skin->SkinImage);
        // Without art an image would show as a plain box.
        _SkinImages[i]->SetEnabled(skin->SkinImage != nullptr);
    }
}

void LiveEventMultiBannerUI::SetupDetails() {
    const LiveEventManager* events = LiveEventManager::Current;
    const liveevents::SnakeLiveEvent* event = events ? events->ActiveLiveEvent() : nullptr;
    skins::SkinPtr target = events ? events->ActiveSkin() : nullptr;
    // With the ladder won nothing is left to work towards: the panel shows its last skin as won rather than stand
    // empty.
    if (!target && events && events->AllEventSkinsUnlocked() && events->HasSetupLiveEventSkins()) {
        // This is the manager's own list, so its last entry is the top of the ladder and not the
        // boss that ActiveLiveEventSkins adds.
        target = events->ActiveLiveEventSkins().back();
    }
    if (!event || !target || !_LiveEventSkinDetails) return;
    // The -1 means no prerequisite, so a locked skin shows its own condition and progress.
    _LiveEventSkinDetails->Setup(event, target, skins::SkinHelper::IsSkinUnlocked(target->ID), -1);
}

void LiveEventMultiBannerUI::SetupCountdown() {
    // Its colour stays as the banner has it.
    ShowEventCountdown(_CenterBannerCountdown);
}

// Switches the loading text first and the progress a frame later. Calls do not cancel each other,
// so the one that finishes last decides what is seen.
Routine LiveEventMultiBannerUI::ShowState(bool isLoading, float delay) {
    // Game time, and at least until the next frame.
    if (delay > 0) {
        co_await engine::Seconds(delay);
    } else {
        co_await engine::NextFrame();
    }
    if (_loadingTextContainer) _loadingTextContainer->SetActive(isLoading);
    co_await engine::NextFrame();
    if (_progressContainer) _progressContainer->SetActive(!isLoading);
}

void LiveEventMultiBannerUI::OnDownloadStarted() {
    StartRoutine(ShowState(true, 0));
}

void LiveEventMultiBannerUI::OnDownloadFinished() {
    StartRoutine(ShowState(false, 0));
}

// A play button that is hidden, disabled or not interactable is left out of the cycle.
bool LiveEventMultiBannerUI::ShouldIncludeButtonInCycle() {
    return _PlayButton && _PlayButton->IsActiveAndEnabled() && _PlayButton->IsInteractable();
}

}  // namespace ui
