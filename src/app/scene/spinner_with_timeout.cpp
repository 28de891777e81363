#include "app/scene/spinner_with_timeout.h"

#include "app/time/yieldables.h"
#include "liveevents/events/live_event_manager.h"
#include "skins/challenge/daily_skin_challenge_manager.h"
#include "ui/shell/ui_manager.h"

namespace app {

void SpinnerWithTimeout::StopLoading() {
    StopAllRoutines();
    HideLoadingUI();
}

void SpinnerWithTimeout::ShowLoadingUI() {
    if (ui::UImanager::current) ui::UImanager::current->ShowLoadingUI();
}

void SpinnerWithTimeout::HideLoadingUI() {
    if (ui::UImanager::current) ui::UImanager::current->HideLoadingUI();
}

Routine SpinnerWithTimeout::Load() {
    ShowLoadingUI();
    co_await engine::NextFrame();
    for (float elapsed = 0; !IsDoneLoading() && elapsed < Timeout(); ++elapsed) co_await Yieldables::OneSecondWait;
    HideLoadingUI();
    if (IsDoneLoading()) DoneLoading();
}

void DailyChallengeLoading::DoneLoading() {
    const auto& events = liveevents::LiveEventManager::Current;
    if (events && events->IsEventActive()) return events->ShowLiveEventRewardVideo();
    skins::DailySkinChallengeManager::Current->ShowDailySkinRewardVideo();
}

}  // namespace app
