#include "leaderboards/event_leaderboard_drop_warning.h"

#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "app/events/while_alive.h"
#include "app/threading/dispatcher.h"
#include "engine/storage/preferences.h"
#include "game/match/core_game_controller.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "ui/shell/ui_manager.h"

namespace leaderboards {

using game::CoreGameController;
using game::gameState;

void EventLeaderboardDropWarningManager::OnPlayerRankUpdated(int rank, int eventId) {
    const auto& manager = Current;
    if (!manager) return;
    manager->_fetchedRank = rank;
    manager->_fetchedEventId = eventId;
    manager->_hasFetchedScores = true;
    if (!manager->MayWarn()) return;
    if (manager->HasDroppedOutOfTheRewardZone()) return manager->ShowPopup();
    manager->SaveFetchedRankAndEventId();
}

bool EventLeaderboardDropWarningManager::CanShowPopup() const {
    return MayWarn() && HasDroppedOutOfTheRewardZone();
}

bool EventLeaderboardDropWarningManager::MayWarn() const {
    const auto& events = liveevents::LiveEventManager::Current;
    const auto& router = ui::UImanager::current;
    return app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::EventLeaderboardDropWarning) &&
           _hasFetchedScores && events && !events->HasLiveEventWithIDEnded(_fetchedEventId) &&
           CoreGameController::CurrentState() == gameState::onEndMenu && !(router && router->IsMenuBeingHidden()) &&
           player::LocalUser::IsLoaded() && player::LocalUser::HasCompletedTutorial();
}

/// The kept rank of the same event was inside the reward zone and the fetched one is outside it. The zone ends at the
/// last rank that is paid, and takes it in, as the board and its rewards do.
bool EventLeaderboardDropWarningManager::HasDroppedOutOfTheRewardZone() const {
    using engine::Preferences;
    if (!Preferences::HasKey(SavedRankKey) || !Preferences::HasKey(SavedRankEventIDKey)) return false;
    const int saved = Preferences::GetInt(SavedRankKey);
    const int savedEvent = Preferences::GetInt(SavedRankEventIDKey);
    const auto& board = EventLeaderboardManager::current;
    const int limit = board ? board->GetRewardIntForLatestEvent() : EventLeaderboardManager::DefaultRewardRank;
    return saved != 0 && savedEvent == _fetchedEventId && saved <= limit && limit < _fetchedRank;
}

/// The fetched rank becomes the one to compare with a frame later, once the warning has read the kept one. A later
/// drop in the same run warns again, once this warning has gone.
void EventLeaderboardDropWarningManager::ShowPopup() {
    if (_isShowingPopup) return;
    _isShowingPopup = true;
    const auto& router = ui::UImanager::current;
    if (router && router->eventLeaderboardDropWarningUI) {
        if (const auto& match = CoreGameController::current)
            match->SetState(gameState::onEventLeaderboardDropWarningPopup);
    }
    app::GlobalDispatcher::InvokeAfterNumberOfFrames(1, app::WhileAlive(this, [this] {
                                                         SaveFetchedRankAndEventId();
                                                         _hasFetchedScores = false;
                                                     }));
}

void EventLeaderboardDropWarningManager::Awake() {
    Current = this;
}

void EventLeaderboardDropWarningManager::SaveFetchedRankAndEventId() const {
    engine::Preferences::SetInt(SavedRankKey, _fetchedRank);
    engine::Preferences::SetInt(SavedRankEventIDKey, _fetchedEventId);
    engine::Preferences::Save();
}

bool EventLeaderboardDropWarningManager::ShouldSaveRank(const GlobalLeaderboardObject* row,
                                                        const liveevents::SnakeLiveEvent* liveEvent) {
    if (!row) return false;
    return liveEvent && row->rank != "0" && !(row->rank == "1" && row->score == "0");
}

}  // namespace leaderboards
