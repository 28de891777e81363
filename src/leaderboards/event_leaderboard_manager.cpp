/*
 * Ties the running live event to its board: fetches events and scores, squares the player's row
 * with the total kept in the profile, and claims the rewards of ended events. Awake makes the
 * client that OnEnable subscribes to; the board object comes later, from
 * SetupAPIAndGetEventsAndRewards, so code that uses it tests for it first. An answer about events
 * leads to claims, registration, the sending of booked points and a score fetch. An answer about
 * scores leads to claims again and then to the row update, which notifies observers. Claims wait
 * in a queue with at most one request under way.
 */
#include "leaderboards/event_leaderboard_manager.h"

#include <algorithm>

#include "app/auth/access_token.h"
#include "app/auth/authentication_manager.h"
#include "app/config/app_config.h"
#include "app/config/feature_keys.h"
#include "app/config/live_event_rows.h"
#include "app/config/shared_app_config.h"
#include "app/net/network_availability_manager.h"
#include "app/prefs/prefs_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/match/core_game_controller.h"
#include "game/match/match_events.h"
#include "leaderboards/event/event_leaderboard_requests.h"
#include "leaderboards/event_leaderboard_drop_warning.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "sdk/identity/halvane_sdk_event_bridge.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_events.h"

namespace leaderboards {
namespace {

using app::GlobalObserver;
using app::SharedAppConfig;
using game::gameState;
using liveevents::LiveEventManager;
using liveevents::SnakeLiveEvent;
using player::LocalUser;

bool IsOn(std::string_view feature) {
    return SharedAppConfig::IsFeatureOn(feature);
}

/// The board kind of an event, whatever type the event keeps it in.
int BoardKindOf(const SnakeLiveEvent& event) {
    return static_cast<int>(event.LeaderboardType);
}

std::optional<int> NumberOf(std::string_view text) {
    return engine::ParseNumber<int>(text);
}

}  // namespace

// Looser than ShouldEnableEventLeaderboard, so the board can be seen before it can be joined: the
// unlocked skins aren't asked for, and with multiple events on, neither is the board kind.
bool EventLeaderboardManager::ShouldEnableEventLeaderboardUI() {
    const auto& events = LiveEventManager::Current;
    if (!IsOn(app::EnableFeatureConstants::EventLeaderboardEnabled) || !events) return false;
    if (LiveEventManager::MultipleEventsEnabled()) return CurrentLiveEventWithLeaderboard() != nullptr;
    const SnakeLiveEvent* active = events->ActiveLiveEvent();
    return active && BoardKindOf(*active) != -1;
}

// With a single event the player must have unlocked all its skins first; with multiple events a
// board kind other than -1 is enough. Registration and the choice of the active event both depend
// on this test.
bool EventLeaderboardManager::ShouldEnableEventLeaderboard() {
    const auto& events = LiveEventManager::Current;
    if (!IsOn(app::EnableFeatureConstants::EventLeaderboardEnabled) || !events) return false;
    if (LiveEventManager::MultipleEventsEnabled()) {
        const SnakeLiveEvent* event = CurrentLiveEventWithLeaderboard();
        return event && BoardKindOf(*event) != -1;
    }
    const SnakeLiveEvent* active = events->ActiveLiveEvent();
    return active && BoardKindOf(*active) != -1 && events->AllEventSkinsUnlocked();
}

// Only kind 2 counts as a bracket board. An event of another kind, say 1, can pass
// ShouldEnableEventLeaderboard and still be Disabled here.
EventLeaderboardType EventLeaderboardManager::LeaderboardType(int eventID) {
    const auto& events = LiveEventManager::Current;
    if (!IsOn(app::EnableFeatureConstants::EventLeaderboardEnabled) || !events) return EventLeaderboardType::Disabled;
    const SnakeLiveEvent* event =
        eventID != -1 ? events->GetLiveEventWithID(eventID) : CurrentLiveEventWithLeaderboard();
    if (!event) return EventLeaderboardType::Disabled;
    return BoardKindOf(*event) == static_cast<int>(EventLeaderboardType::BracketsAPI)
               ? EventLeaderboardType::BracketsAPI
               : EventLeaderboardType::Disabled;
}

// Goes by the table of server events, not by LiveEventManager::RunningEvent, so the two can
// differ. Null when no server event is ongoing or when its id isn't among the live events.
SnakeLiveEvent* EventLeaderboardManager::CurrentLiveEventWithLeaderboard() {
    const ServerEventPtr ongoing = ServerEventManager::OngoingServerEvent();
    const auto& events = LiveEventManager::Current;
    return ongoing && events ? events->GetLiveEventWithID(ongoing->EventId) : nullptr;
}

bool EventLeaderboardManager::ShouldShareLeaderboardProgressToNormalEvent() const {
    if (!SharedAppConfig::Tuning().ShareProgressLeaderboardToNormalEvent) return false;
    // The board's event and the running one are looked up separately, so their IDs have to match
    // before progress is shared.
    const SnakeLiveEvent* board = CurrentLiveEventWithLeaderboard();
    const SnakeLiveEvent* active = LiveEventManager::RunningEvent();
    return board && active && board->ID == active->ID && active->IsOngoing();
}

bool EventLeaderboardManager::HasRegisteredToEvent(const std::string& key) {
    return LocalUser::HasRegisteredToEventLeaderboard(key);
}

// Before the board object exists the limit is DefaultRewardRank, 200, while GetRewardStringForKey
// gives an empty string.
int EventLeaderboardManager::GetRewardIntForKey(const std::string& key) const {
    return _EventLeaderboard ? _EventLeaderboard->GetRewardInt(key) : DefaultRewardRank;
}

std::string EventLeaderboardManager::GetRewardStringForKey(const std::string& key) const {
    return _EventLeaderboard ? _EventLeaderboard->GetRewardString(key) : std::string();
}

// The event last registered for comes before the running one, so the limit stays that of the board
// the player joined even when another event has started.
int EventLeaderboardManager::GetRewardIntForLatestEvent() const {
    const std::string key = LocalUser::LastRegisteredEventKey();
    if (!key.empty()) return GetRewardIntForKey(key);
    const SnakeLiveEvent* active = LiveEventManager::RunningEvent();
    return active ? active->LeaderboardRequiredValue : DefaultRewardRank;
}

std::string EventLeaderboardManager::GetRewardStringForLatestEvent() const {
    const std::string key = LocalUser::LastRegisteredEventKey();
    if (!key.empty()) return GetRewardStringForKey(key);
    const SnakeLiveEvent* active = LiveEventManager::RunningEvent();
    return std::to_string(active ? active->LeaderboardRequiredValue : DefaultRewardRank);
}

bool EventLeaderboardManager::IsQualifiedForReward() const {
    if (!playerScoreObject) return false;
    // A rank that doesn't parse becomes 0, which the next line turns down.
    const int rank = NumberOf(playerScoreObject->rank).value_or(0);
    return rank > 0 && rank <= GetRewardIntForLatestEvent();
}

// The profile's total stands in when there is no row or when its score text doesn't parse.
int EventLeaderboardManager::GetCurrentPlayerScore() const {
    const auto score = playerScoreObject ? GlobalLeaderboardObject::ParseScore(playerScoreObject->score) : std::nullopt;
    return score ? engine::SaturatingCast<int>(static_cast<double>(*score)) : LocalUser::EventLeaderboardScoreTotal();
}

// An unknown rank becomes the largest int, so it lies past every smaller limit;
// UpdateLeaderboardObjects tests for that value to tell that no rank is known.
int EventLeaderboardManager::GetCurrentPlayerRank() const {
    return (playerScoreObject ? NumberOf(playerScoreObject->rank) : std::nullopt).value_or(DefaultRank);
}

std::optional<std::string> EventLeaderboardManager::ShownPlayerRank() const {
    if (!playerScoreObject) return std::nullopt;
    const int limit = GetRewardIntForLatestEvent();
    // With a limit of 50, rank 73 shows as "50+" and rank 12 as "12". A rank that doesn't parse
    // counts as the largest int and so shows the limit as well.
    if (limit < NumberOf(playerScoreObject->rank).value_or(DefaultRank)) return std::to_string(limit) + "+";
    return playerScoreObject->rank;
}

void EventLeaderboardManager::GetScoresForEvent() {
    if (_EventLeaderboard) _EventLeaderboard->GetScoresForEvent();
}

void EventLeaderboardManager::GetEventsAndRewards() {
    if (_EventLeaderboard) _EventLeaderboard->GetEventsAndRewards();
}

// Emptying the queue also cuts off a claim under way: its reply finds no entry in OnRankForClaim
// and is dropped, unless the key has been queued again by then.
void EventLeaderboardManager::RefreshEventLeaderboard() {
    _ClaimRewardQueue.clear();
    playerScoreObject = nullptr;
    _client->ClearCachedValues();
    GetScoresForEvent();
}

void EventLeaderboardManager::GetUserRankForEvent(const std::string& key,
                                                  std::function<void(const std::string&)> completion) {
    _client->GetPlayerBracketedRank(key, std::move(completion));
}

void EventLeaderboardManager::Awake() {
    current = this;
    // Tested so that a second waking keeps the client, with the subscriptions and cached values it
    // holds.
    if (!_client) _client = std::make_unique<EventLeaderboard>(EventLeaderboardServices);
    const std::string key = LocalUser::IsLoaded() ? LocalUser::LastRegisteredEventKey() : std::string();
    // Repairs a profile that names a last event but lacks its registration key; without the key
    // RegisterEvent would ask for the same event again.
    if (!key.empty() && !LocalUser::HasRegisteredToEventLeaderboard(key)) {
        LocalUser::Update([&key] { LocalUser::AddEventLeaderboardRegistrationKey(key); });
    }
}

void EventLeaderboardManager::Start() {
    // Fills the keys before the repeated watch begins, whose first call comes only after
    // GraceWatchSeconds.
    UpdateRewardableEventKeys();
    InvokeRepeating(&EventLeaderboardManager::WatchGraceEnds, GraceWatchSeconds, GraceWatchSeconds);
}

// Uses the client without a test, so Awake must have run. Each subscription here has its removal
// in OnDisable; add or drop them in pairs, or the manager is still called while disabled.
void EventLeaderboardManager::OnEnable() {
    _client->OnLeaderboardFetched.Add(this, &EventLeaderboardManager::OnScoresFetched);
    _client->OnLeaderboardFetchFailed.Add(this, &EventLeaderboardManager::OnScoresFailed);
    _client->OnEventsAndRewardsFetched.Add(this, &EventLeaderboardManager::OnEventsAndRewardsFetched);
    GlobalObserver::AddObserver<app::ConfigUpdatedEvent>(this, &EventLeaderboardManager::OnConfigUpdated);
    GlobalObserver::AddObserver<skins::OnSkinUnlockedEvent>(this, &EventLeaderboardManager::OnSkinUnlocked);
    GlobalObserver::AddObserver<app::OnNetworkConnectionChangedEvent>(this, &EventLeaderboardManager::OnNetworkChanged);
    GlobalObserver::AddObserver<liveevents::OnFinishLoadingEventAssetsEvent>(
        this, &EventLeaderboardManager::OnEventAssetsLoaded);
    LiveEventManager::OnLiveEventLoadedEvent.Add(this, &EventLeaderboardManager::SetupAPIAndGetEventsAndRewards);
    sdk::HalvaneSdkEventBridge::OnProfileSwitched.Add(this, &EventLeaderboardManager::OnProfileSwitched);
    app::AuthenticationManager::OnLoginWithOrvaneServerSuccess.Add(this, &EventLeaderboardManager::OnLoginWithServer);
    app::AccessToken::OnCurrentAccessTokenSet.Add(this, &EventLeaderboardManager::OnTokenSet);
    GlobalObserver::AddObserver<game::OnGameWillStartEvent>(this, &EventLeaderboardManager::OnGameWillStart);
}

void EventLeaderboardManager::OnDisable() {
    _client->OnLeaderboardFetched.RemoveAll(this);
    _client->OnLeaderboardFetchFailed.RemoveAll(this);
    _client->OnEventsAndRewardsFetched.RemoveAll(this);
    GlobalObserver::RemoveObserver<app::ConfigUpdatedEvent>(this, &EventLeaderboardManager::OnConfigUpdated);
    GlobalObserver::RemoveObserver<skins::OnSkinUnlockedEvent>(this, &EventLeaderboardManager::OnSkinUnlocked);
    GlobalObserver::RemoveObserver<app::OnNetworkConnectionChangedEvent>(this,
                                                                         &EventLeaderboardManager::OnNetworkChanged);
    GlobalObserver::RemoveObserver<liveevents::OnFinishLoadingEventAssetsEvent>(
        this, &EventLeaderboardManager::OnEventAssetsLoaded);
    LiveEventManager::OnLiveEventLoadedEvent.RemoveAll(this);
    sdk::HalvaneSdkEventBridge::OnProfileSwitched.RemoveAll(this);
    app::AuthenticationManager::OnLoginWithOrvaneServerSuccess.RemoveAll(this);
    app::AccessToken::OnCurrentAccessTokenSet.RemoveAll(this);
    GlobalObserver::RemoveObserver<game::OnGameWillStartEvent>(this, &EventLeaderboardManager::OnGameWillStart);
}

/// The table of server events goes with the boards' manager, as its client does.
void EventLeaderboardManager::OnDestroy() {
    // Another manager may have taken over as current; the table of server events is then in its
    // use and must stay.
    if (current != this) return;
    current = nullptr;
    ServerEventManager::Clear();
}

/// The keys of the last few events of the configuration, oldest first, even of events still to come.
void EventLeaderboardManager::UpdateRewardableEventKeys() {
    const app::SharedAppConfig* config = SharedAppConfig::LocalConfig();
    _rewardableEventKeys.clear();
    if (!config) return;
    const auto& rows = const_cast<app::SharedAppConfig*>(config)->LiveEventConfigs();
    // Clamped before the cast, because a negative count would turn into a huge unsigned number and
    // take in every row.
    const auto count =
        static_cast<std::size_t>(std::max(0, SharedAppConfig::Tuning().EventLeaderboardBackdateRewardCount));
    // With 10 rows and a count of 3 this starts at index 7. The size is compared first because the
    // unsigned subtraction would wrap when there are fewer rows than the count. An empty row is
    // skipped but still uses up one of the places.
    for (std::size_t index = rows.size() > count ? rows.size() - count : 0; index < rows.size(); ++index) {
        if (rows[index]) _rewardableEventKeys.push_back(std::to_string(rows[index]->ID));
    }
}

// When the board is off or no event is found, the client keeps the active event it had.
void EventLeaderboardManager::SetActiveServerEvent() {
    if (!ShouldEnableEventLeaderboard()) return;
    if (const SnakeLiveEvent* event = CurrentLiveEventWithLeaderboard())
        _client->SetActiveEvent(std::to_string(event->ID));
}

/// Once for each event and profile. The key recorded is that of the board's event, which is the one tested.
void EventLeaderboardManager::RegisterEvent() {
    if (!ShouldEnableEventLeaderboard()) return;
    const SnakeLiveEvent* event = CurrentLiveEventWithLeaderboard();
    if (!event) return;
    // Comes before the registration test, so that a profile already registered still gets its
    // event made active.
    SetActiveServerEvent();
    const std::string key = std::to_string(event->ID);
    if (LocalUser::HasRegisteredToEventLeaderboard(key) || !_EventLeaderboard) return;
    // The row belongs to the board before this one; the next answer builds a new one.
    playerScoreObject = nullptr;
    _EventLeaderboard->RegisterEvent(key);
}

// Runs both when live events load and when their assets do. The board object is made the first
// time only, and before RegisterEvent, which does not register without it.
void EventLeaderboardManager::SetupAPIAndGetEventsAndRewards() {
    if (!_EventLeaderboard) _EventLeaderboard = std::make_unique<BracketsEventLeaderboard>(*_client);
    RegisterEvent();
    GetEventsAndRewards();
}

/// Points that an earlier run booked and could not send go as soon as the board is known.
void EventLeaderboardManager::OnEventsAndRewardsFetched() {
    // Claims that need the back end can be queued from now on: CanAddRewardToClaimQueue turns them
    // down until the events have been fetched.
    ClaimRewards();
    SetActiveServerEvent();
    RegisterEvent();
    if (_EventLeaderboard) _client->FlushBracketPoints();
    GetScoresForEvent();
}

void EventLeaderboardManager::OnScoresFetched(const std::vector<GlobalLeaderboardObject>& rows) {
    ClaimRewards();
    // The update rewrites the player's row and sorts the list again, so it works on a copy and
    // leaves the client's rows alone.
    std::vector<GlobalLeaderboardObject> copy = rows;
    UpdateLeaderboardObjects(&copy);
}

void EventLeaderboardManager::OnScoresFailed(const std::string&) {
    // Null stands for a failed fetch, which is not the same as an empty list: the player's row is
    // kept, and observers are told without scores.
    UpdateLeaderboardObjects(nullptr);
}

// The higher of the board's score and the profile's total wins. If the board says 900 and the
// profile 800, the profile is raised to 900. If the board says 500, the row is lifted to 800 and
// the list ranked again, so points the board doesn't show yet still count on screen.
void EventLeaderboardManager::UpdateLeaderboardObjects(std::vector<GlobalLeaderboardObject>* rows) {
    UpdatePlayerScoreObject(rows);
    const SnakeLiveEvent* active = LiveEventManager::RunningEvent();
    if (playerScoreObject && active) {
        const std::int64_t shown = playerScoreObject->ScoreValue();
        if (shown > LocalUser::EventLeaderboardScoreTotal()) {
            const int total = engine::SaturatingCast<int>(static_cast<double>(shown));
            LocalUser::Update([total] { LocalUser::SetEventLeaderboardScoreTotal(total); });
        } else {
            playerScoreObject->score = GlobalLeaderboardObject::FormatScore(LocalUser::EventLeaderboardScoreTotal());
            // A single row has nobody to be ranked against, so its rank becomes the reward limit
            // with a plus, such as "50+".
            if (rows && rows->size() == 1) {
                playerScoreObject->rank = std::to_string(active->LeaderboardRequiredValue) + "+";
                rows->front() = *playerScoreObject;
            } else if (rows && rows->size() > 1) {
                const auto own = std::ranges::find(*rows, true, &GlobalLeaderboardObject::isPlayer);
                // Written back before the sort, which would otherwise rank the player by the old
                // score.
                if (own != rows->end()) *own = *playerScoreObject;
                GlobalLeaderboardObjectExtensions::SortAndSetRank(*rows);
                // The sort moves rows, so the old iterator may now point at another player and the
                // row is searched for again. The test keeps a list without the player's row from
                // dereferencing the end.
                if (own != rows->end()) {
                    const auto ranked = std::ranges::find(*rows, true, &GlobalLeaderboardObject::isPlayer);
                    playerScoreObject->rank = ranked->rank;
                }
            }
        }
    }

    OnEventLeaderboardScoresFetched fetched;
    // A copy taken after the edits above, so observers see the lifted score and new ranks, and
    // keep them after this call's rows are gone.
    if (rows) fetched.scores = std::make_shared<const std::vector<GlobalLeaderboardObject>>(*rows);
    GlobalObserver::NotifyObservers(fetched);
    if (rows) Cache200ThPlaceScore(*rows);

    const SnakeLiveEvent* board = CurrentLiveEventWithLeaderboard();
    const int rank = GetCurrentPlayerRank();
    // An unknown rank must not reach the drop warning, where the largest int would look like a
    // fall to the very bottom.
    if (board && rank != DefaultRank &&
        EventLeaderboardDropWarningManager::ShouldSaveRank(playerScoreObject.get(), board)) {
        EventLeaderboardDropWarningManager::OnPlayerRankUpdated(rank, board->ID);
    }
}

/// The player's row is the reply's, or the stand-in; a row of another profile never stays.
void EventLeaderboardManager::UpdatePlayerScoreObject(const std::vector<GlobalLeaderboardObject>* rows) {
    const SnakeLiveEvent* active = LiveEventManager::RunningEvent();
    if (!active) return;
    if (rows) {
        const auto own = std::ranges::find(*rows, true, &GlobalLeaderboardObject::isPlayer);
        playerScoreObject = own == rows->end() ? nullptr : std::make_shared<GlobalLeaderboardObject>(*own);
    }
    if (!playerScoreObject) {
        playerScoreObject =
            std::make_shared<GlobalLeaderboardObject>(GlobalLeaderboardObject::UserDefaultLeaderboardObject());
        playerScoreObject->rank = std::to_string(active->LeaderboardRequiredValue) + "+";
    }
}

// Expects the rows in rank order. 250 rows give the one at index 199, the 200th place; 120 rows
// give the last, or the one before it when the last is the player's own, so that players aren't
// set to beat themselves. With two rows or fewer the value saved earlier stays.
void EventLeaderboardManager::Cache200ThPlaceScore(const std::vector<GlobalLeaderboardObject>& rows) const {
    if (rows.size() <= 2) return;
    std::size_t index = rows.size() - 1;
    if (rows.size() >= 200) {
        index = 199;
    } else if (rows.back().isPlayer) {
        index = rows.size() - 2;
    }
    app::PrefsManager::SetScoreToBeatFor200thPlace(rows[index].score);
}

void EventLeaderboardManager::OnConfigUpdated(const app::ConfigUpdatedEvent&) {
    UpdateRewardableEventKeys();
}

void EventLeaderboardManager::OnEventAssetsLoaded(const liveevents::OnFinishLoadingEventAssetsEvent&) {
    SetupAPIAndGetEventsAndRewards();
}

void EventLeaderboardManager::OnSkinUnlocked(const skins::OnSkinUnlockedEvent&) {
    // With a single event the last skin unlocked is what turns the board on, so this may be the
    // first moment at which registering succeeds.
    if (!ShouldEnableEventLeaderboard() || !LiveEventManager::RunningEvent()) return;
    SetActiveServerEvent();
    RegisterEvent();
}

void EventLeaderboardManager::OnNetworkChanged(const app::OnNetworkConnectionChangedEvent& change) {
    // Before the board object exists there is nothing to repeat, since setting it up makes the
    // same request.
    if (change.IsConnected && _EventLeaderboard) GetEventsAndRewards();
}

void EventLeaderboardManager::OnTokenSet() {
    const gameState state = game::CoreGameController::CurrentState();
    // Tokens set in the middle of a profile change ask for nothing here; OnLoginWithServer and
    // OnProfileSwitched make requests of their own.
    if (state == gameState::onHalvaneProfileSwitching || state == gameState::onHalvaneProfileSignedOut ||
        state == gameState::onHalvaneProfileInitialLogin) {
        return;
    }
    if (_EventLeaderboard) GetEventsAndRewards();
}

void EventLeaderboardManager::OnLoginWithServer() {
    if (_EventLeaderboard) GetEventsAndRewards();
}

void EventLeaderboardManager::OnProfileSwitched() {
    RefreshEventLeaderboard();
}

// The pointer leads into the queue's vector, so adding an entry or clearing the queue invalidates
// it. Look it up again rather than keep it; null means that the key isn't queued.
RequestStatus* EventLeaderboardManager::StatusOf(const std::string& key) {
    const auto found = std::ranges::find(_ClaimRewardQueue, key, &std::pair<std::string, RequestStatus>::first);
    return found == _ClaimRewardQueue.end() ? nullptr : &found->second;
}

/// The newest rewardable events first. A key whose boss skin is won leaves the list.
void EventLeaderboardManager::ClaimRewards() {
    // A copy, since the loop erases from the member list while it walks.
    const std::vector<std::string> keys = _rewardableEventKeys;
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        if (EventLeaderboardCompletionManager::HasSuccessfullyClaimedReward(*key)) {
            std::erase(_rewardableEventKeys, *key);
            continue;
        }
        // The order matters: a key is first checked as claimable, then settled from the cached
        // rank if that is allowed, and only then queued for the back end. A key settled from the
        // cache needs no request.
        if (!CanClaimReward(*key) || TryToClaimRewardFromCachedRank(*key) || !CanAddRewardToClaimQueue(*key)) continue;
        // An entry found here can only be a failed one, as CanAddRewardToClaimQueue has turned
        // down the other states; resetting it asks again without queueing the key twice.
        if (RequestStatus* status = StatusOf(*key)) {
            *status = RequestStatus::NotStarted;
        } else {
            _ClaimRewardQueue.emplace_back(*key, RequestStatus::NotStarted);
        }
    }
    // Called even when nothing was added, because entries from an earlier pass may still be
    // waiting.
    ClaimNextReward();
}

bool EventLeaderboardManager::IsClaimingRewards() const {
    return std::ranges::any_of(_ClaimRewardQueue, [](const auto& entry) {
        return entry.second == RequestStatus::NotStarted || entry.second == RequestStatus::Requesting;
    });
}

// Both sides must agree that the event is over: the server's ranks are final and the live event
// with that number has ended. A key that is empty, unknown or not a number can't be claimed.
bool EventLeaderboardManager::CanClaimReward(const std::string& key) const {
    if (key.empty()) return false;
    const ServerEventPtr event = ServerEventManager::ServerEventWithEventKey(key);
    const auto id = NumberOf(key);
    const auto& events = LiveEventManager::Current;
    return event && event->AreRanksFinal() && id && events && events->HasLiveEventWithIDEnded(*id);
}

// Only a key not yet queued, or one whose last request failed, may go in; one that is waiting,
// under way or done is turned down, so it isn't asked for twice.
bool EventLeaderboardManager::CanAddRewardToClaimQueue(const std::string& key) const {
    if (!_client->HasEventsAndRewardsFetched()) return false;
    const auto found = std::ranges::find(_ClaimRewardQueue, key, &std::pair<std::string, RequestStatus>::first);
    return found == _ClaimRewardQueue.end() || found->second == RequestStatus::Failed;
}

// True means that the cached rank has settled the key and ClaimRewards must not queue it.
// ShouldRewardFromCachedRank has already decided in the player's favour, so the outcome is
// reported as won without comparing the rank here.
bool EventLeaderboardManager::TryToClaimRewardFromCachedRank(const std::string& key) {
    int rank = DefaultRank;
    if (!EventLeaderboardCachedRankRewardingFeature::ShouldRewardFromCachedRank(key, rank)) return false;
    if (!IsOn(app::EnableFeatureConstants::EventLeaderboardEnabled) || !_client->HasEventsAndRewardsFetched()) {
        return false;
    }
    if (const auto& outcomes = EventLeaderboardCompletionManager::Current) {
        outcomes->OnClaimReward(true, key, std::to_string(rank));
    }
    return true;
}

void EventLeaderboardManager::ClaimNextReward() {
    // One request at a time: while a reply is awaited, the other entries keep their place.
    if (std::ranges::any_of(_ClaimRewardQueue,
                            [](const auto& entry) { return entry.second == RequestStatus::Requesting; })) {
        return;
    }
    // Takes the first waiting entry. ClaimRewards adds the newest events first within a pass, so
    // those are asked for first.
    const auto next =
        std::ranges::find(_ClaimRewardQueue, RequestStatus::NotStarted, &std::pair<std::string, RequestStatus>::second);
    if (next != _ClaimRewardQueue.end()) ClaimReward(next->first);
}

void EventLeaderboardManager::ClaimReward(const std::string& key) {
    // Set before the request goes out, so that a reply arriving at once has the last word on the
    // status.
    if (RequestStatus* status = StatusOf(key)) *status = RequestStatus::Requesting;
    // The key is copied because the caller's string lives in the queue, which may be cleared
    // before the reply. The manager may be gone by then too, hence the test inside.
    GetUserRankForEvent(key, [self = Ref<EventLeaderboardManager>(this), key](const std::string& rank) {
        if (self) self->OnRankForClaim(key, rank);
    });
}

/// "error" is no loss: the key is asked again at the next pass.
void EventLeaderboardManager::OnRankForClaim(const std::string& key, const std::string& rank) {
    RequestStatus* status = StatusOf(key);
    // No entry means that RefreshEventLeaderboard emptied the queue in the meantime, for instance
    // after a profile switch; the reply is then ignored.
    if (!status) return;
    if (rank == GetPlayerRankByUserIdInternal::ErrorRank || rank.empty()) {
        *status = RequestStatus::Failed;
        EventLeaderboardCompletionManager::OnResultsChanged.Invoke();
        return;
    }
    // "200+" is never read as a number, so it loses even where the limit is 200, as does other
    // text that doesn't parse. With a limit of 50, rank 50 wins and 51 loses.
    const auto number = rank != DefaultRankString ? NumberOf(rank) : std::nullopt;
    const bool won = number && *number <= GetRewardIntForKey(key);
    engine::LogInfo("{}{}", won ? "[EventCompletion] User won for event" : "[EventCompletion] User lost for event",
                    key);
    *status = RequestStatus::Done;
    // Sent after the status is set, so code reached from here finds the key done and no longer
    // counted by IsClaimingRewards.
    if (const auto& outcomes = EventLeaderboardCompletionManager::Current) outcomes->OnClaimReward(won, key, rank);
}

}  // namespace leaderboards
