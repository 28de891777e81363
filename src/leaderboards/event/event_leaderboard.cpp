/*
 * Keeps the player's event points and the cached rows of the active board in step with the back
 * end. The constructor ties replies to handlers here, which update the profile or the cache and
 * raise events for the listeners. The list of events has to be fetched first: until then
 * SetActiveEvent does nothing and no points are sent. Plain and bracketed submissions share
 * `_IsSubmitting`, so that one waits for the other; the plain one sends a single sum, the
 * bracketed one a list of entries with ids. BracketsEventLeaderboard adds local registration and
 * reward ranks.
 */
#include "leaderboards/event/event_leaderboard.h"

#include <array>

#include "app/auth/access_token.h"
#include "app/config/shared_app_config.h"
#include "app/context/application_info.h"
#include "app/context/log.h"
#include "app/time/game_time.h"
#include "engine/base/digest.h"
#include "engine/base/log.h"
#include "engine/base/saturating.h"
#include "game/names/name_script.h"
#include "leaderboards/event/event_leaderboard_plain_requests.h"
#include "player/profile/local_user.h"

namespace leaderboards {
namespace {

using player::LocalUser;

constexpr const char* Region = "global";
constexpr int DefaultRewardRank = 200;

bool HasToken() {
    return app::AccessToken::CurrentAccessToken() != nullptr;
}

std::string Flight() {
    return app::SharedAppConfig::Tuning().EventLeaderboardFlightNumber;
}

// The pointer to member names the service to pick. Without a services object each request is built
// with a null service.
app::Service* Call(const EventLeaderboardServices* services, Ref<app::Service> EventLeaderboardServices::*call) {
    return services ? (services->*call).Get() : nullptr;
}

}  // namespace

/// One request object per call; the two bracket reads share the one call.
struct EventLeaderboard::Requests {
    using S = EventLeaderboardServices;
    explicit Requests(const S* services)
        : registerEvent(Call(services, &S::RegisterEventService)),
          eventsAndRewards(Call(services, &S::GetEventsAndRewardsService)),
          submit(Call(services, &S::SubmitScoreService)),
          scoresByEventId(Call(services, &S::GetEventScoresService)),
          claim(Call(services, &S::ClaimRewardService)),
          scoresByUserId(Call(services, &S::GetEventScoresByUserIDService)),
          bracketedEventsAndRewards(Call(services, &S::GetEventBracketsAndRewardsService)),
          bracketedSubmit(Call(services, &S::SubmitBracketScoreService)),
          bracketedClaim(Call(services, &S::ClaimBracketRewardService)),
          playerRank(Call(services, &S::GetEventScoresByUserIDService)) {}

    RegisterEventInternal registerEvent;
    GetEventsAndRewardsInternal eventsAndRewards;
    SubmitScoreInternal submit;
    GetScoresByEventIdInternal scoresByEventId;
    ClaimRewardInternal claim;
    GetScoresByUserIdInternal scoresByUserId;
    GetBracketedEventsAndRewardsInternal bracketedEventsAndRewards;
    SubmitBracketedScoreInternal bracketedSubmit;
    ClaimBracketedRewardInternal bracketedClaim;
    GetPlayerRankByUserIdInternal playerRank;
};

EventLeaderboard::EventLeaderboard(const EventLeaderboardServices* services)
    : _requests(std::make_unique<Requests>(services)) {
    Requests& r = *_requests;
    r.registerEvent.Complete.Add([this] { OnRegisterEventComplete(); });
    r.registerEvent.Failed.Add([this](const std::string& error) { OnRegisterEventFailed(error); });
    r.eventsAndRewards.Complete.Add([this](const core::Json& result) { OnGetEventsAndRewardsComplete(result); });
    r.eventsAndRewards.Failed.Add([this](const std::string& error) { OnGetEventsAndRewardsFailed(error); });
    r.bracketedEventsAndRewards.Complete.Add(
        [this](const core::Json& result) { OnGetEventsAndRewardsComplete(result); });
    r.submit.Complete.Add([this](const auto& rows, int sent) { OnSubmitScoreComplete(rows, sent); });
    r.submit.Failed.Add([this](const std::string& error) { OnSubmitScoreFailed(error); });
    r.bracketedSubmit.Complete.Add(
        [this](const auto& rows, const std::string& id) { OnBracketSubmissionComplete(rows, id); });
    r.bracketedSubmit.Failed.Add([this](const std::string& error, std::int64_t code, const std::string& id) {
        OnBracketSubmissionFailed(error, code, id);
    });
    r.scoresByEventId.Complete.Add([this](const core::JsonList& entries) { OnGetScoresByEventIdComplete(entries); });
    r.scoresByEventId.Failed.Add([this](const std::string& error) { OnGetScoresByEventIdFailed(error); });
    // A reply dropped for a change of profile ends the submission as a failure would: the points stay in the
    // profile that earned them.
    for (auto* dropped : {&r.submit.Dropped, &r.bracketedSubmit.Dropped})
        dropped->Add([this] { _IsSubmitting = false; });
    r.scoresByUserId.Complete.Add([this](const auto& rows) { OnGetScoresByUserIdComplete(rows); });
    r.scoresByUserId.Failed.Add([this](const std::string& error) { OnGetScoresByUserIdFailed(error); });
    for (auto* claimed : {&r.claim.Complete, &r.bracketedClaim.Complete}) {
        claimed->Add([this](const std::string& key) { OnClaimRewardComplete(key); });
    }
    for (auto* refused : {&r.claim.Failed, &r.bracketedClaim.Failed}) {
        refused->Add([this](const std::string& error, const std::string& key, bool tell) {
            OnClaimRewardFailed(error, key, tell);
        });
    }
}

// Defined here because destroying the unique_ptr needs the full definition of Requests, which
// stands above.
EventLeaderboard::~EventLeaderboard() = default;

void EventLeaderboard::SetActiveEvent(const std::string& eventKey) {
    if (!_EventsAndRewardsFetched) return;
    // A key that the event manager does not know becomes the empty key, which means that no event
    // is active.
    const std::string key = ServerEventManager::ServerEventWithEventKey(eventKey) ? eventKey : std::string();
    // Rows and fetch time belong to one board, so a change of key drops them and the next read
    // asks the server. Setting the same key again keeps them.
    if (key != _ServerEventKey) {
        _CachedScores.clear();
        _ScoresByUserIdFetched = false;
        _LastScoresFetchedTime = -1;
    }
    _ServerEventKey = key;
}

ServerEventPtr EventLeaderboard::ActiveServerEvent() const {
    return _ServerEventKey.empty() ? nullptr : ServerEventManager::ServerEventWithEventKey(_ServerEventKey);
}

void EventLeaderboard::ClearCachedValues() {
    // The calls of the profile that was are no longer waited for, and their replies are dropped.
    _IsSubmitting = false;
    _requests->submit.ForgetCallsUnderWay();
    _requests->bracketedSubmit.ForgetCallsUnderWay();
    _requests->scoresByUserId.ForgetCallUnderWay();
    // With this down, CanSubmit refuses until the events are fetched again, even though the active
    // key stays.
    _EventsAndRewardsFetched = false;
    _ScoresByUserIdFetched = false;
    _LastScoresFetchedTime = -1;
    _CachedScores.clear();
}

void EventLeaderboard::GetEventBracketsAndRewards() {
    if (!HasToken()) return;
    // The events are set up only while the flag is down; otherwise the call just tells the
    // listeners again.
    if (!_EventsAndRewardsFetched) {
        ServerEventManager::InitializeServerEvents();
        _EventsAndRewardsFetched = true;
    }
    OnEventsAndRewardsFetched.Invoke();
}

void EventLeaderboard::GetScoresByUserId() {
    // Each refusal goes through the failure handler, so the listeners get an answer rather than
    // silence.
    if (!HasToken()) return OnGetScoresByUserIdFailed("Access token has expired");
    if (!ActiveServerEvent()) return OnGetScoresByUserIdFailed("No active server event");
    if (!_EventsAndRewardsFetched) return OnGetScoresByUserIdFailed("Waiting for events and rewards");
    const std::int64_t interval = app::SharedAppConfig::Tuning().GetScoresByUserIdSecondsInterval;
    // The cached rows answer while the interval lasts, its last second included: with 60 seconds
    // and a fetch at 1000, 1060 still uses them and 1061 asks the server.
    if (_ScoresByUserIdFetched && app::GameTime::EpochTicksInSecond() - _LastScoresFetchedTime <= interval) {
        OnLeaderboardFetched.Invoke(_CachedScores);
        return;
    }
    _requests->scoresByUserId.GetScoresByUserId(_ServerEventKey, Flight(), Region);
}

void EventLeaderboard::OnGetScoresByUserIdComplete(const std::vector<GlobalLeaderboardObject>& rows) {
    _ScoresByUserIdFetched = true;
    _LastScoresFetchedTime = app::GameTime::EpochTicksInSecond();
    ShowRows(rows);
}

void EventLeaderboard::OnGetScoresByUserIdFailed(const std::string& error) {
    OnLeaderboardFetchFailed.Invoke(error);
}

// A refused registration or list of events changes nothing: the board asks again at its next check.
void EventLeaderboard::OnRegisterEventFailed(const std::string&) {}

void EventLeaderboard::OnGetEventsAndRewardsFailed(const std::string&) {}

void EventLeaderboard::OnGetScoresByEventIdFailed(const std::string& error) {
    OnLeaderboardFetchFailed.Invoke(error);
}

void EventLeaderboard::OnClaimRewardComplete(const std::string& eventKey) {
    OnClaimRewardFetched.Invoke(eventKey);
}

void EventLeaderboard::OnClaimRewardFailed(const std::string&, const std::string& eventKey, bool shouldShowPopup) {
    OnClaimRewardFetchFailed.Invoke(eventKey, shouldShowPopup);
}

// Replaces the cache before telling the listeners, who get the cached rows and not the argument.
// The name script works on the same rows afterwards, if there is one.
void EventLeaderboard::ShowRows(const std::vector<GlobalLeaderboardObject>& rows) {
    _CachedScores = rows;
    OnLeaderboardFetched.Invoke(_CachedScores);
    if (const auto& names = game::nameScript::Current) names->TryToUpdateLeaderboardNames(_CachedScores);
}

// Raises both the total and the unsent sum within one profile update. The sums stop at the
// integer's limit instead of overflowing.
void EventLeaderboard::AddUnsentPoints(int score) {
    LocalUser::Update([score] {
        LocalUser::SetEventLeaderboardScoreTotal(engine::SaturatingAdd(LocalUser::EventLeaderboardScoreTotal(), score));
        LocalUser::SetEventLeaderboardFailedToSubmitScore(
            engine::SaturatingAdd(LocalUser::EventLeaderboardFailedToSubmitScore(), score));
    });
}

bool EventLeaderboard::CanSubmit() const {
    return HasToken() && _EventsAndRewardsFetched && ActiveServerEvent() && !_IsSubmitting;
}

/// 0 sends what waits, or with nothing waiting a submission of no points, which joins the active event's bracket.
void EventLeaderboard::SubmitBracketScore(int score) {
    if (score > 0) {
        // Without an active event an empty key is passed, and BookBracketPoints fills in the
        // current key if there is one.
        const ServerEventPtr event = ActiveServerEvent();
        return BookBracketPoints(event ? event->EventKey : std::string(), score, 0);
    }
    FlushBracketPoints();
    // If the flush has started a submission, `_IsSubmitting` makes this return. The list is tested
    // as well, since entries can wait without being sent.
    if (!CanSubmit() || !LocalUser::EventLeaderboardPendingSubmissions().empty()) return;
    _SubmittingEventKey = _ServerEventKey;
    _IsSubmitting = _requests->bracketedSubmit.SubmitScore(
        _ServerEventKey, EventLeaderboardScoreObject::UserLeaderboardScoreObject(0), Region, engine::NewGuid(false), 0);
}

/// Kept in the profile first, under an id of its own, so that neither a close nor a lost reply loses or doubles them.
void EventLeaderboard::BookBracketPoints(const std::string& eventKey, int points, std::int64_t gameStart) {
    if (points <= 0) return;
    // An empty key counts as the active event. Points for another event are only put in the list:
    // the rows and the total on show are not theirs.
    const bool isShown = eventKey.empty() || eventKey == _ServerEventKey;
    if (isShown) UpdateUserCachedScore(points);
    LocalUser::Update([&] {
        if (isShown) {
            LocalUser::SetEventLeaderboardScoreTotal(
                engine::SaturatingAdd(LocalUser::EventLeaderboardScoreTotal(), points));
        }
        // The entry records its event now, so that a later change of the active event does not
        // move the points to another board. If there is no key yet, it stays empty and the flush
        // decides.
        LocalUser::AddEventLeaderboardPendingSubmission(
            {engine::NewGuid(false), eventKey.empty() ? _ServerEventKey : eventKey, points, gameStart});
    });
    FlushBracketPoints();
}

/// The oldest first, and one at a time. Points that an older version kept as a bare sum go to the board they were
/// earned for, the active one.
void EventLeaderboard::FlushBracketPoints() {
    if (!HasToken() || !_EventsAndRewardsFetched || _IsSubmitting) return;
    // What the sum has beyond the entries has no entry of its own. With 50 in the sum and 30 in
    // the list, 20 are untracked: the sum is set to 30 and an entry of 20 is added.
    const int untracked = LocalUser::EventLeaderboardFailedToSubmitScore() - PendingPoints();
    if (untracked > 0 && ActiveServerEvent()) {
        LocalUser::Update([&] {
            LocalUser::SetEventLeaderboardFailedToSubmitScore(PendingPoints());
            LocalUser::AddEventLeaderboardPendingSubmission({engine::NewGuid(false), _ServerEventKey, untracked, 0});
        });
    }
    const auto& pending = LocalUser::EventLeaderboardPendingSubmissions();
    // An entry with a key can go even when no event is active; one without a key has to wait for
    // an active key. Waiting entries are passed over and do not block later ones.
    const auto next = std::ranges::find_if(
        pending, [&](const auto& entry) { return !entry.EventId.empty() || !_ServerEventKey.empty(); });
    if (next == pending.end()) return;
    const player::EventLeaderboardSubmission submission = *next;
    const std::string key = submission.EventId.empty() ? _ServerEventKey : submission.EventId;
    // Kept for the reply, which compares it with the event that is active by then.
    _SubmittingEventKey = key;
    _IsSubmitting = _requests->bracketedSubmit.SubmitScore(
        key, EventLeaderboardScoreObject::UserLeaderboardScoreObject(submission.Points), Region, submission.Id,
        submission.GameStart);
}

int EventLeaderboard::PendingPoints() {
    int points = 0;
    for (const auto& entry : LocalUser::EventLeaderboardPendingSubmissions())
        points = engine::SaturatingAdd(points, entry.Points);
    return points;
}

void EventLeaderboard::OnBracketSubmissionComplete(const std::vector<GlobalLeaderboardObject>& rows,
                                                   const std::string& id) {
    // Lowered first, because the flush at the end returns at once while it is up.
    _IsSubmitting = false;
    // The late points of an event that is over say nothing of the board that runs now.
    const bool isActive = !_ServerEventKey.empty() && _SubmittingEventKey == _ServerEventKey;
    LocalUser::Update([&] {
        // Removal goes by id, so entries booked in the meantime stay. The submission of no points
        // was never in the list.
        LocalUser::RemoveEventLeaderboardPendingSubmission(id);
        if (isActive) LocalUser::SetLastRegisteredEventKey(_ServerEventKey);
    });
    if (!rows.empty() && isActive) ShowRows(rows);
    // Sends the next entry, so the list empties one reply at a time.
    FlushBracketPoints();
}

/// The back end never takes points for an event that is over and past its grace or that it does not know, nor a
/// submission that is wrong in itself, as a damaged profile may hold (points over the board's bound, an id too long):
/// those are let go, or every submission behind them would wait for ever. Any other failure, a lost connection, a
/// stale login or the server's own, keeps them for the next try.
void EventLeaderboard::OnBracketSubmissionFailed(const std::string& error, std::int64_t code, const std::string& id) {
    _IsSubmitting = false;
    using Code = ClaimBracketRewardError;
    constexpr std::array neverTaken = {Code::EventNotRunning, Code::ServerEventTableMissing, Code::BadRequest,
                                       Code::TooLarge};
    if (std::ranges::none_of(neverTaken, [code](Code never) { return static_cast<std::int64_t>(never) == code; })) {
        app::Log::Verbose("EventLeaderboard", "The points stay to be sent: " + error);
        // No flush on this path: it would send the same entry again at once, and go on so for as
        // long as the failure lasts.
        return;
    }
    // Looked up before the removal, because the message needs the entry's event and points.
    const auto& pending = LocalUser::EventLeaderboardPendingSubmissions();
    const auto refused = std::ranges::find(pending, id, &player::EventLeaderboardSubmission::Id);
    if (refused != pending.end()) {
        engine::LogWarning("The event board {} never takes {} points, which are let go: {}", refused->EventId,
                           refused->Points, error);
    }
    LocalUser::Update([&] { LocalUser::RemoveEventLeaderboardPendingSubmission(id); });
    FlushBracketPoints();
}

/// Only what was sent is taken off, so points added while the submission was under way go with the next one.
void EventLeaderboard::OnSubmitScoreComplete(const std::vector<GlobalLeaderboardObject>& rows, int sentPoints) {
    _IsSubmitting = false;
    const std::string key = _ServerEventKey;
    LocalUser::Update([sentPoints, key] {
        // If 40 were sent and 15 came in meanwhile, 55 becomes 15. The floor at 0 matters when the
        // sum was reset before the reply.
        LocalUser::SetEventLeaderboardFailedToSubmitScore(
            std::max(0, engine::SaturatingSubtract(LocalUser::EventLeaderboardFailedToSubmitScore(), sentPoints)));
        if (!key.empty()) LocalUser::SetLastRegisteredEventKey(key);
    });
    if (!rows.empty()) ShowRows(rows);
}

void EventLeaderboard::OnSubmitScoreFailed(const std::string& error) {
    _IsSubmitting = false;
    app::Log::Verbose("EventLeaderboard", "The points stay to be sent: " + error);
}

// Asks for neither a token nor a fetched list here, and leaves the cached rows alone: `completion`
// goes along with the request.
void EventLeaderboard::GetPlayerBracketedRank(const std::string& eventKey,
                                              std::function<void(const std::string&)> completion) {
    _requests->playerRank.GetScoresByUserId(eventKey, Flight(), std::move(completion), Region);
}

bool EventLeaderboard::ClaimBracketReward(const std::string& eventKey, const std::string& reward) {
    // The claim is tried last, and only if the checks before it hold. A refusal is told to the
    // listeners without a popup; after true, the outcome comes through the claim handlers.
    if (!HasToken() || !_EventsAndRewardsFetched || !_requests->bracketedClaim.ClaimReward(eventKey, reward, Region)) {
        OnClaimRewardFailed("", eventKey, false);
        return false;
    }
    return true;
}

// Shows new points in the player's own row before the server has confirmed them. The score is kept
// as formatted text, so it is read back, added to as a 64-bit number and formatted again. Ranks
// are then worked out anew; no listener is told here.
void EventLeaderboard::UpdateUserCachedScore(int score) {
    const auto own = std::ranges::find(_CachedScores, true, &GlobalLeaderboardObject::isPlayer);
    if (own != _CachedScores.end()) {
        own->score =
            GlobalLeaderboardObject::FormatScore(engine::SaturatingAdd(own->ScoreValue(), std::int64_t{score}));
    }
    if (!_CachedScores.empty()) GlobalLeaderboardObjectExtensions::SortAndSetRank(_CachedScores);
}

void EventLeaderboard::RegisterEvent() {
    const ServerEventPtr event = ActiveServerEvent();
    if (!HasToken() || !_EventsAndRewardsFetched || !event) return;
    _requests->registerEvent.RegisterEvent(_ServerEventKey, "", event->Region);
}

// A confirmed registration starts the event from nothing: the total and the unsent points gathered
// before it are cleared. The key stored is the one active when the reply comes.
void EventLeaderboard::OnRegisterEventComplete() {
    const std::string key = _ServerEventKey;
    LocalUser::Update([&key] {
        LocalUser::ResetEventLeaderboardFailedToSubmitScore();
        LocalUser::ResetEventLeaderboardScoreTotal();
        if (!key.empty()) LocalUser::SetLastRegisteredEventKey(key);
    });
}

void EventLeaderboard::GetEventsAndRewards() {
    if (HasToken()) _requests->eventsAndRewards.GetEventsAndRewards(Region);
}

void EventLeaderboard::OnGetEventsAndRewardsComplete(const core::Json& result) {
    // The flag and the new data are in place before the listeners run, so one of them can already
    // call SetActiveEvent.
    _EventsAndRewardsFetched = true;
    ServerEventManager::UpdateServerEventsData(result);
    OnEventsAndRewardsFetched.Invoke();
}

/// The points are kept in the profile at once, as the bracketed submission keeps them, so that a close before the
/// reply loses none.
void EventLeaderboard::SubmitScore(int score) {
    AddUnsentPoints(score);
    if (!CanSubmit()) return;
    // Sends the whole unsent sum, not just the new score: 30 left from a failed try and 20 now go
    // as 50.
    const auto record =
        EventLeaderboardScoreObject::UserLeaderboardScoreObject(LocalUser::EventLeaderboardFailedToSubmitScore());
    _IsSubmitting = _requests->submit.SubmitScore(_ServerEventKey, record, Region, "");
}

void EventLeaderboard::GetScoresByEventId() {
    if (!HasToken()) return OnGetScoresByEventIdFailed("Access token has expired");
    const ServerEventPtr event = ActiveServerEvent();
    if (!event) return OnGetScoresByEventIdFailed("No active server event");
    if (!_EventsAndRewardsFetched) return OnGetScoresByEventIdFailed("Waiting for events and rewards");
    _requests->scoresByEventId.GetScoresByEventId(event->EventId, 0);
}

void EventLeaderboard::OnGetScoresByEventIdComplete(const core::JsonList& entries) {
    // A std::runtime_error raised while the rows are built or shown ends as a failed fetch instead
    // of leaving this handler.
    try {
        ShowRows(PlainRows(entries, app::ApplicationInfo::Udid()));
    } catch (const std::runtime_error& error) {
        OnGetScoresByEventIdFailed(std::string("Error: ") + error.what());
    }
}

bool EventLeaderboard::ClaimReward(const std::string& eventKey, const std::string& reward) {
    if (!HasToken() || !_EventsAndRewardsFetched || !_requests->claim.ClaimReward(eventKey, reward, Region, "")) {
        OnClaimRewardFailed("", eventKey, false);
        return false;
    }
    return true;
}

// Bracket registration is written to the profile, and no registration call is made here. The read
// that follows is for the client's active event, so the key has to be that one for its rows to
// come.
void BracketsEventLeaderboard::RegisterEvent(const std::string& eventKey) {
    LocalUser::Update([&eventKey] {
        LocalUser::AddEventLeaderboardRegistrationKey(eventKey);
        LocalUser::SetLastRegisteredEventKey(eventKey);
        LocalUser::ResetEventLeaderboardFailedToSubmitScore();
        LocalUser::ResetEventLeaderboardScoreTotal();
    });
    _client.GetScoresByUserId();
}

std::string BracketsEventLeaderboard::GetRewardString(const std::string& eventKey) const {
    // A negative rank means that the event has none, and gives an empty string; 0 counts as a
    // rank.
    const int rank = ServerEventManager::RankPositionForRewardForKey(eventKey);
    return rank < 0 ? std::string() : std::to_string(rank);
}

int BracketsEventLeaderboard::GetRewardInt(const std::string& eventKey) const {
    const int rank = ServerEventManager::RankPositionForRewardForKey(eventKey);
    // Where GetRewardString gives an empty string, this logs the gap and falls back to 200, so the
    // caller gets a number either way.
    if (rank >= 0) return rank;
    app::Log::Verbose("BracketsEventLeaderboard", "Empty ServerEventsConfig or RewardTiers, Check Flight Tables");
    return DefaultRewardRank;
}

}  // namespace leaderboards
