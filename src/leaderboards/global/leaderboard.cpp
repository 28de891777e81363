/*
 * Keeps a fetcher, a fetch time and a last result for each global board in state shared by the
 * static methods, with one uploader beside them. Init must run first, as until then requests are
 * ignored and no score is sent. A request either answers at once from the kept result or starts a
 * fetch, whose completion stores the result and raises OnLeaderboardFetched. An upload makes the
 * kept results stale, and its outcome updates the record of the best unsent score in both the
 * encrypted preferences and the profile. LeaderboardFeature drives setup and teardown and turns
 * the two static events into asset events.
 */
#include "leaderboards/global/leaderboard.h"

#include <algorithm>

#include "app/config/shared_app_config.h"
#include "app/events/object_variables.h"
#include "app/time/game_time.h"
#include "game/match/core_game_controller.h"
#include "game/names/name_script.h"
#include "player/profile/local_user.h"
#include "player/stats/encrypted_prefs.h"

namespace leaderboards {

using player::EncryptedPrefs;

namespace {

// A null `fetch` marks a board that is not set up. The time alone decides whether the result may
// be answered, so setting it back to -1 retires the result without freeing it.
struct Board {
    std::unique_ptr<GetLeaderboardScoresInternal> fetch;
    /// Device seconds of the last result; -1 for none.
    std::int64_t lastFetchedTime = -1;
    // Shared and const, so that a listener can hold on to it after a newer fetch has replaced it
    // here.
    std::shared_ptr<const core::JsonMap> result;
};

std::array<Board, 3> boards;
std::unique_ptr<AddScoreInternal> addScoreInternal;

// Null for a type outside the enum, and for every type before Init. Types count from 1 and the
// array from 0: Daily (1) is index 0, All (3) is index 2, and a 4 would give 3, which is out of
// range.
Board* BoardOf(LeaderboardType type) {
    const int index = static_cast<int>(type) - 1;
    if (index < 0 || index >= std::ssize(boards) || !boards[index].fetch) return nullptr;
    return &boards[index];
}

}  // namespace

void Leaderboard::Init(app::Service* getDailyScoreService, app::Service* getWeeklyScoreService,
                       app::Service* getAllTimeScoreService, app::Service* addScoreService) {
    UnregisterDelegates();
    // The order must follow LeaderboardType, since the loop makes the type from the index: index 0
    // becomes 1, Daily. Swapped services would file one board's rows under another's type.
    const std::array services = {getDailyScoreService, getWeeklyScoreService, getAllTimeScoreService};
    for (std::size_t index = 0; index < boards.size(); ++index) {
        Board& board = boards[index];
        board = Board{
            std::make_unique<GetLeaderboardScoresInternal>(services[index], static_cast<LeaderboardType>(index + 1))};
        board.fetch->Complete.Add(&OnGetScoreRequestComplete);
        board.fetch->Failed.Add(&OnGetScoreRequestFailed);
    }
    addScoreInternal = std::make_unique<AddScoreInternal>(addScoreService);
    addScoreInternal->Complete.Add(&OnAddScoreRequestComplete);
    addScoreInternal->Failed.Add(&OnAddScoreRequestFailed);
}

void Leaderboard::UnregisterDelegates() {
    // An empty Board drops the fetcher with its subscriptions, the time and the result together,
    // so BoardOf gives null and requests are ignored until the next Init.
    for (Board& board : boards) board = Board();
    addScoreInternal.reset();
}

void Leaderboard::RequestForLeaderboard(LeaderboardType type) {
    Board* board = BoardOf(type);
    if (!board) return;
    const std::int64_t interval = app::SharedAppConfig::Tuning().LeaderboardScoreRequestLimitInterval;
    // With an interval of 60 and a result from second 1000, a request at 1060 is answered from the
    // cache within this call, and one at 1061 goes to the server. The first test keeps -1 from
    // being taken for a time.
    if (board->lastFetchedTime >= 0 && app::GameTime::EpochTicksInSecond() - board->lastFetchedTime <= interval) {
        OnLeaderboardFetched.Invoke(type, board->result);
        return;
    }
    board->fetch->RequestForLeaderboardNextFrame();
}

void Leaderboard::OnGetScoreRequestComplete(LeaderboardType type, const core::JsonMap& result) {
    Board* board = BoardOf(type);
    if (!board) return;
    board->lastFetchedTime = app::GameTime::EpochTicksInSecond();
    board->result = std::make_shared<const core::JsonMap>(result);
    OnLeaderboardFetched.Invoke(type, board->result);
    // Only rows fresh from the server reach the name script; an answer from the cache does not
    // pass here.
    if (const auto& names = game::nameScript::Current) names->TryToUpdateLeaderboardNames(result);
}

void Leaderboard::OnGetScoreRequestFailed(LeaderboardType type, const std::string& error) {
    // Neither the time nor the result is touched, so a failure is not cached and the next request
    // tries the server again.
    OnLeaderboardFetchFailed.Invoke(type, error);
}

void Leaderboard::AddScore(const LeaderboardScoreObject& record) {
    // Done before the upload is sent and whatever becomes of it, as the kept rows may lack the new
    // score.
    for (Board& board : boards) board.lastFetchedTime = -1;
    if (addScoreInternal) addScoreInternal->AddScore(record);
}

int Leaderboard::HighestFailedToSubmitScore() {
    return EncryptedPrefs::HasKey(HighestFailedToSubmitScoreKey) ? EncryptedPrefs::GetInt(HighestFailedToSubmitScoreKey)
                                                                 : 0;
}

void Leaderboard::OnAddScoreRequestComplete(int score) {
    // An upload settles every recorded score up to its own: with 500 recorded, a 700 clears the
    // record, while a 300 leaves it to be sent later.
    if (EncryptedPrefs::HasKey(HighestFailedToSubmitScoreKey) &&
        EncryptedPrefs::GetInt(HighestFailedToSubmitScoreKey) <= score) {
        EncryptedPrefs::DeleteKey(HighestFailedToSubmitScoreKey);
    }
    // The profile holds its own copy of the record, where 0 means none, so the test for more than
    // 0 spares an update that would change nothing.
    if (player::LocalUser::IsLoaded() && player::LocalUser::HighestFailedToSubmitScore() > 0 &&
        player::LocalUser::HighestFailedToSubmitScore() <= score) {
        player::LocalUser::Update([] { player::LocalUser::SetHighestFailedToSubmitScore(0); });
    }
    game::CoreGameController::SetLatestUploadDate(app::GameTime::Date());
    game::CoreGameController::SetDailyHighScore(score);
}

void Leaderboard::NoteScoreToSend(int score) {
    // Only the highest score is kept: after a 500, a 300 changes nothing and a 700 takes its
    // place.
    if (!EncryptedPrefs::HasKey(HighestFailedToSubmitScoreKey) ||
        EncryptedPrefs::GetInt(HighestFailedToSubmitScoreKey) < score) {
        EncryptedPrefs::SetInt(HighestFailedToSubmitScoreKey, score);
    }
}

/// The profile keeps the score too, which is what the board's manager sends again when it next starts.
void Leaderboard::OnAddScoreRequestFailed(const std::string&, int score) {
    NoteScoreToSend(score);
    // The profile can be written only once it is loaded; before that the preferences alone hold
    // the score.
    if (player::LocalUser::IsLoaded() && player::LocalUser::HighestFailedToSubmitScore() < score) {
        player::LocalUser::Update([score] { player::LocalUser::SetHighestFailedToSubmitScore(score); });
    }
}

app::IFeature* LeaderboardFeature::Init(app::IContext*) {
    Leaderboard::Init(getDailyScoresService, getWeeklyScoresService, getAllTimeScoresService, addScoreService);
    // The handlers are added before the first request, because a fetch that cannot be put off to
    // the next frame runs within the call and may report a refusal at once.
    Leaderboard::OnLeaderboardFetched.Add(this, &LeaderboardFeature::OnLeaderboardFetched);
    Leaderboard::OnLeaderboardFetchFailed.Add(this, &LeaderboardFeature::OnLeaderboardFetchFailed);
    RequestForDailyLeaderboard();
    return this;
}

void LeaderboardFeature::RequestForDailyLeaderboard() {
    if (IsEnabled()) Leaderboard::RequestForLeaderboard(LeaderboardType::Daily);
}

void LeaderboardFeature::OnLeaderboardFetched(LeaderboardType type, std::shared_ptr<const core::JsonMap> result) {
    if (!GetLeaderboardRequestCompletedEvent) return;
    // A copy, because the rows are shared with the cache and the other listeners, and the type is
    // added to this payload alone. A null result gives a payload with just the type.
    core::JsonMap payload = result ? *result : core::JsonMap();
    payload.Set("LeaderboardType", static_cast<int>(type));
    GetLeaderboardRequestCompletedEvent->RaiseWith<app::ObjectVariable>(
        std::make_shared<const core::Json>(std::move(payload)));
}

void LeaderboardFeature::OnLeaderboardFetchFailed(LeaderboardType type, const std::string& error) {
    if (!GetLeaderboardRequestFailedEvent) return;
    GetLeaderboardRequestFailedEvent->RaiseWith<app::ObjectVariable>(std::make_shared<const core::Json>(
        core::JsonMap{{"error", error}, {"LeaderboardType", static_cast<int>(type)}}));
}

void LeaderboardFeature::OnDestroy() {
    // The events are static and outlive this object, so its handlers have to come off before it
    // goes.
    Leaderboard::OnLeaderboardFetched.Remove(this, &LeaderboardFeature::OnLeaderboardFetched);
    Leaderboard::OnLeaderboardFetchFailed.Remove(this, &LeaderboardFeature::OnLeaderboardFetchFailed);
    Leaderboard::UnregisterDelegates();
}

}  // namespace leaderboards
