#include <algorithm>

#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "app/threading/dispatcher.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "game/match/core_game_controller.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/events/live_events_feature.h"
#include "player/profile/local_user.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_helper.h"
#include "ui/menus/leaderboards/event_leaderboard_completion_popups.h"
#include "ui/shell/ui_manager.h"

namespace leaderboards {
namespace {

using game::CoreGameController;
using game::gameState;
using liveevents::LiveEventManager;
using liveevents::SnakeLiveEvent;
using player::LocalUser;

/// The value that completes a boss skin's condition of an event board.
constexpr int BossSkinUnlockValue = 900;
/// Events whose failure is never told.
constexpr std::string_view SilentEventKeys[] = {"19", "20", "21"};

SnakeLiveEvent* EventOfKey(const std::string& key) {
    const auto id = engine::ParseNumber<int>(key);
    const auto& events = LiveEventManager::Current;
    return id && events ? events->GetLiveEventWithID(*id) : nullptr;
}

bool EventOfKeyHasEnded(const std::string& key) {
    const auto id = engine::ParseNumber<int>(key);
    const auto& events = LiveEventManager::Current;
    return id && events && events->HasLiveEventWithIDEnded(*id);
}

void RememberFailureShown(const std::string& key) {
    if (LocalUser::HasEventLeaderboardShowFailedPopupEventKey(key)) return;
    LocalUser::Update([&key] { LocalUser::AddEventLeaderboardShowFailedPopupEventKey(key); });
}

/// The result is known and will never be told, so no later start waits for it.
void RememberResultSettled(const std::string& key) {
    if (LocalUser::HasEventLeaderboardSettledResultKey(key)) return;
    LocalUser::Update([&key] { LocalUser::AddEventLeaderboardSettledResultKey(key); });
}

/// A state whose popup the router has; without one the state would leave the player before an empty screen.
bool RouterShows(const Ref<engine::SceneObject> ui::LiveEventScreens::*popup) {
    const auto& router = ui::UImanager::current;
    return router && (router.Get()->*popup);
}

/// The router's popup of that kind, awake or not.
template <class Popup>
Popup* PopupOf(const Ref<engine::SceneObject> ui::LiveEventScreens::*popup) {
    const auto& router = ui::UImanager::current;
    const engine::SceneObject* object = router ? (router.Get()->*popup).Get() : nullptr;
    return object ? object->GetComponent<Popup>() : nullptr;
}

}  // namespace

bool EventLeaderboardCompletionManager::IsPlayerToldResults() {
    return LocalUser::IsLoaded() && LocalUser::HasCompletedTutorial();
}

void EventLeaderboardCompletionManager::Awake() {
    Current = this;
}

void EventLeaderboardCompletionManager::Start() {
    if (!LocalUser::IsLoaded()) return;
    for (const std::string_view key : SilentEventKeys) RememberFailureShown(std::string(key));
}

void EventLeaderboardCompletionManager::OnClaimReward(bool success, const std::string& key, const std::string& rank) {
    if (std::ranges::any_of(RewardQueue, [&](const auto& reward) { return reward.eventKey == key; })) return;
    const EventLeaderboardReward reward{key, success, rank};
    RewardQueue.push_back(reward);
    BackupRewardQueue.push_back(reward);
    if (!ShouldShowPopup(reward.success, reward.eventKey)) {
        RememberResultSettled(key);
        return TryToClaimReward(RewardQueue.front());
    }

    // The popup wears the ended event's look, so its art is loaded again first; a load under way is waited for. The
    // menu's popups show it once that has ended. An event that the live events no longer know waits for nothing.
    const auto& events = LiveEventManager::Current;
    const auto id = engine::ParseNumber<int>(key);
    liveevents::LiveEventsFeature::EventPtr event =
        events && events->Feature() && id ? events->Feature()->GetEventWithID(*id) : nullptr;
    if (event) {
        _loadingKeys.insert(key);
        event->LoadPreviousEvent([self = Ref<EventLeaderboardCompletionManager>(this), key] {
            if (!self) return;
            self->_loadingKeys.erase(key);
            OnResultsChanged.Invoke();
        });
    }
    OnResultsChanged.Invoke();
}

bool EventLeaderboardCompletionManager::HasResultToTell() const {
    const auto& board = EventLeaderboardManager::current;
    // One kept for after the tutorial shows nothing before: it holds back neither the menu nor its other popups.
    const bool canTell = !RewardQueue.empty() && IsPlayerToldResults();
    return !_IsShowingCompletionPopup && (canTell || (board && board->IsAwaitingResults()));
}

bool EventLeaderboardCompletionManager::IsWaitingForResult() const {
    if (!RewardQueue.empty()) return _loadingKeys.contains(RewardQueue.front().eventKey);
    const auto& board = EventLeaderboardManager::current;
    return board && board->IsAwaitingResults();
}

void EventLeaderboardCompletionManager::ShowPendingPopups() {
    if (!_IsShowingCompletionPopup && !RewardQueue.empty()) TryToClaimReward(RewardQueue.front());
}

void EventLeaderboardCompletionManager::TryToClaimReward(EventLeaderboardReward reward) {
    const int bossSkinID = BossSkinIDForEventWithKey(reward.eventKey);
    const auto& catalogue = skins::SkinController::Current;
    const skins::SkinPtr bossSkin = catalogue && bossSkinID >= 0 ? catalogue->GetSkin(bossSkinID) : nullptr;
    if (!bossSkin || !CanShowPopup(reward.eventKey)) {
        // One that waits for the main menu or the tutorial stays first. One whose event the live events no longer
        // count among the ended ones, or whose boss skin is gone, could never show in this run and would hold back
        // the rewards behind it; it gives way. Its claim was only marked done for this run, so a later start claims
        // it again if its event is still there.
        if (!bossSkin || !EventOfKeyHasEnded(reward.eventKey)) return DropUnshowableReward(reward.eventKey);
        return;
    }
    if (!ShouldShowPopup(reward.success, reward.eventKey)) {
        // Nothing was told, so the menu is left to its own popups: the skins of the day come once they are away,
        // however soon or late the result has arrived.
        RememberResultSettled(reward.eventKey);
        OnPopupDismissed(reward.eventKey, false);
        if (!RewardQueue.empty()) TryToClaimReward(RewardQueue.front());
        return;
    }

    const int limit = EventLeaderboardManager::current
                          ? EventLeaderboardManager::current->GetRewardIntForKey(reward.eventKey)
                          : EventLeaderboardManager::DefaultRewardRank;
    if (auto* popup = PopupOf<ui::EventLeaderboardCompletionSuccessPopup>(
            &ui::LiveEventScreens::eventLeaderboardCompletionSuccessUI)) {
        popup->SetupUI(reward.eventKey, reward.rank);
    }
    gameState next = gameState::onEventLeaderboardCompletionPopup;
    bool hasPopup = RouterShows(&ui::LiveEventScreens::eventLeaderboardCompletionUI);
    if (reward.success) {
        bossSkin->CompleteUnlockConditionWithValue(BossSkinUnlockValue);
        const auto& board = EventLeaderboardManager::current;
        engine::LogInfo("[EventCompletion] telling server that bossSkin is fetched for event {}", reward.eventKey);
        if (board && board->_EventLeaderboard && !board->_EventLeaderboard->ClaimReward(reward.eventKey)) {
            if (RequestStatus* status = board->StatusOf(reward.eventKey)) *status = RequestStatus::Failed;
        }
        next = gameState::onEventLeaderboardCompletionSuccessPopup;
        hasPopup = RouterShows(&ui::LiveEventScreens::eventLeaderboardCompletionSuccessUI);
    } else {
        RememberFailureShown(reward.eventKey);
        if (auto* popup =
                PopupOf<ui::EventLeaderboardCompletionUI>(&ui::LiveEventScreens::eventLeaderboardCompletionUI)) {
            popup->UpdateUI(false, bossSkinID, reward.rank, reward.eventKey, bossSkin, limit);
        }
    }
    if (!hasPopup) return OnPopupDismissed(reward.eventKey, false);
    _IsShowingCompletionPopup = true;
    if (const auto& match = CoreGameController::current) match->SetState(next);
}

void EventLeaderboardCompletionManager::DropUnshowableReward(const std::string& key) {
    engine::LogInfo("[EventCompletion] the reward of event {} can no longer be shown", key);
    RemoveCurrentKeyFromQueue(key);
    if (!_IsShowingCompletionPopup && !RewardQueue.empty()) TryToClaimReward(RewardQueue.front());
}

void EventLeaderboardCompletionManager::OnPopupDismissed(const std::string& key, bool queueNext) {
    RemoveCurrentKeyFromQueue(key);
    _IsShowingCompletionPopup = false;
    if (!queueNext) return;
    if (!RewardQueue.empty()) return TryToClaimReward(RewardQueue.front());
    const auto& catalogue = skins::SkinController::Current;
    const auto& match = CoreGameController::current;
    if (catalogue && match && !catalogue->currentSessionUnlockedSkinIds.empty() &&
        CoreGameController::CurrentState() != gameState::onUnlockedSkins) {
        match->SetState(gameState::onUnlockedSkins);
    }
}

void EventLeaderboardCompletionManager::RemoveCurrentKeyFromQueue(const std::string& key) {
    std::erase_if(RewardQueue, [&](const auto& reward) { return reward.eventKey == key; });
}

bool EventLeaderboardCompletionManager::HasSuccessfullyClaimedReward(const std::string& key) {
    const SnakeLiveEvent* event = EventOfKey(key);
    const auto& catalogue = skins::SkinController::Current;
    const skins::SkinPtr skin = event && catalogue ? catalogue->GetSkin(event->BossSkinID) : nullptr;
    return skin && (skins::SkinHelper::IsSkinUnlocked(skin) || !skin->IsLocked());
}

bool EventLeaderboardCompletionManager::CanShowPopup(const std::string& key) const {
    return !key.empty() && EventOfKeyHasEnded(key) && BossSkinIDForEventWithKey(key) >= 0 &&
           CoreGameController::CurrentState() == gameState::onEndMenu && IsPlayerToldResults();
}

bool EventLeaderboardCompletionManager::ShouldShowPopup(bool success, const std::string& key) const {
    if (success) return !HasSuccessfullyClaimedReward(key);
    if (!app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::EventLeaderboardFailPopupEnabled)) {
        RememberFailureShown(key);
        return false;
    }
    const std::string lastPlayed = std::to_string(LocalUser::LastPlayedGameEventID());
    const std::string lastRegistered = LocalUser::LastRegisteredEventKey();
    const auto shown = [](const std::string& eventKey) {
        return LocalUser::HasEventLeaderboardShowFailedPopupEventKey(eventKey);
    };
    if (shown(key) || LocalUser::LastPlayedGameEventID() == 0 || shown(lastPlayed) || shown(lastRegistered))
        return false;
    // The boss that got away from the board may have been won since, in the event's second try: the loss would no
    // longer be true.
    if (HasSuccessfullyClaimedReward(key)) return false;
    if (!liveevents::LiveEventHelper::IsWithinAvailabilityDays(EventOfKey(key))) return false;
    return key == lastRegistered || key == lastPlayed;
}

int EventLeaderboardCompletionManager::BossSkinIDForEventWithKey(const std::string& key) {
    const SnakeLiveEvent* event = EventOfKey(key);
    return event ? event->BossSkinID : -1;
}

bool EventLeaderboardCachedRankRewardingFeature::ShouldRewardFromCachedRank(const std::string& key, int& cachedRank) {
    const auto& manager = EventLeaderboardManager::current;
    if (key.empty() || !manager || !app::SharedAppConfig::Tuning().EventLeaderboardRewardBenefitOfDoubt) return false;
    cachedRank = LocalUser::GetEventLeaderboardLastRecordedRank(key);
    return cachedRank != EventLeaderboardManager::DefaultRank && cachedRank <= manager->GetRewardIntForKey(key);
}

bool EventLeaderboardCachedRankRewardingFeature::TrySavePlayerRankDetails(const std::string& rankText,
                                                                          const std::string& scoreText) {
    const int rank = engine::ParseNumber<int>(rankText).value_or(EventLeaderboardManager::DefaultRank);
    const auto score = GlobalLeaderboardObject::ParseScore(scoreText).value_or(0);
    return TrySavePlayerRankDetails(rank, engine::SaturatingCast<int>(static_cast<double>(score)));
}

bool EventLeaderboardCachedRankRewardingFeature::TrySavePlayerRankDetails(int rank, int score) {
    const SnakeLiveEvent* event = EventLeaderboardManager::CurrentLiveEventWithLeaderboard();
    return event && TrySavePlayerRankDetails(std::to_string(event->ID), rank, score);
}

bool EventLeaderboardCachedRankRewardingFeature::TrySavePlayerRankDetails(const std::string& key, int rank, int score) {
    if (key.empty() || !EventLeaderboardManager::current || score < 1 ||
        !app::SharedAppConfig::Tuning().EventLeaderboardRewardBenefitOfDoubt) {
        return false;
    }
    LocalUser::Update([&key, rank] { LocalUser::RecordEventLeaderboardCurrentRank(key, rank); });
    return true;
}

}  // namespace leaderboards
