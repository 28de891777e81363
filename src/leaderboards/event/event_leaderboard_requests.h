#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/net/service.h"
#include "engine/base/event.h"
#include "leaderboards/event/event_leaderboard_score_object.h"
#include "leaderboards/global_leaderboard_object.h"

namespace leaderboards {

/// The back end's refusals of the event boards.
enum class ClaimBracketRewardError {
    None = 0,
    AuthTokenExpired = 500009,
    NonExistingAuthToken = 500008,
    FlightDataEmpty = 200009,
    ServerEventTableMissing = 1000001,
    RewardClaimed = 1000006,
    EventOngoing = 1000010,
    InvalidReward = 1000011,
    PlayerDidNotJoin = 1000012,
    /// Points for an event that has not begun, or is over and past its grace.
    EventNotRunning = 1000013,
    // Refusals that every call of the back end shares: the request is wrong in itself (a field missing, out of its
    // range or too long), so sending it again never changes the answer.
    BadRequest = 400001,
    TooLarge = 413001,
};

/// What the event boards' replies become on a worker: a bracket, best first and ranked, or a reason.
struct BracketReply {
    std::vector<GlobalLeaderboardObject> rows;
    std::optional<std::string> error;
    /// The back end's code with the error; 0 for none, -1 for a reply that does not read.
    std::int64_t code = 0;
};

/// One call of the event boards. Every call carries the player's login, and is sent only with one; its reply is
/// dropped when the profile has changed since.
class EventBoardRequest : public engine::Object {
public:
    explicit EventBoardRequest(app::Service* service) : _service(service) {}

    /// Raised in place of the reply's handler when the profile has changed since the call, so that whoever waits
    /// for it can call again.
    engine::Event<> Dropped;

    /// The replies to the calls made so far are dropped without a word, as after a change of profile.
    void ForgetCallsUnderWay() { ++_generation; }

protected:
    using Handler = std::function<void(const app::Service::ServiceRequestInfo&)>;

    /// Sets the login, the board's flight and version unless `boardVersion` is false, then these fields; false when
    /// nothing was sent. A reply for another profile runs `dropped` instead of `handler`, then raises Dropped.
    bool Send(const std::vector<std::pair<std::string, std::string>>& fields, Handler handler, bool boardVersion = true,
              std::function<void()> dropped = {});
    /// The server's time now, in whole seconds, as the calls send it.
    static std::string Timestamp();
    /// Reads a bracket off the main thread, for this device's player.
    static void ReadBracket(engine::Object* owner, std::string reply, bool underResult,
                            std::function<void(const BracketReply&)> completion);

    Ref<app::Service> _service;

private:
    std::uint64_t _generation = 0;
};

/// Adds points to the player's score in an event's board, which joins its bracket the first time.
class SubmitBracketedScoreInternal : public EventBoardRequest {
public:
    /// With the bracket and the id of the submission.
    engine::Event<const std::vector<GlobalLeaderboardObject>&, const std::string&> Complete;
    /// With the reason, the back end's code (0 for none, as when it could not be reached) and the submission's id.
    engine::Event<const std::string&, std::int64_t, const std::string&> Failed;

    using EventBoardRequest::EventBoardRequest;
    /// The back end applies an id once, so a submission whose reply was lost may go again. `gameStart`, the server's
    /// Unix seconds when its game began, lets points arrive after the event's end; 0 when not known.
    bool SubmitScore(const std::string& eventKey, const EventLeaderboardScoreObject& record, const std::string& region,
                     const std::string& id, std::int64_t gameStart);
};

/// The whole bracket of the player in an event.
class GetScoresByUserIdInternal : public EventBoardRequest {
public:
    /// A player who has not joined gets the stand-in row alone.
    engine::Event<const std::vector<GlobalLeaderboardObject>&> Complete;
    engine::Event<const std::string&> Failed;

    using EventBoardRequest::EventBoardRequest;
    GetScoresByUserIdInternal(app::Service* service);
    /// A call while one is under way is dropped.
    void GetScoresByUserId(const std::string& eventKey, const std::string& flight, const std::string& region);
    /// The next call is sent at once, and the reply to an earlier one is dropped.
    void ForgetCallUnderWay() {
        ForgetCallsUnderWay();
        _isRequesting = false;
    }

private:
    bool _isRequesting = false;
};

/// The player's rank in an event: "200+" when they are not in the bracket, and "error" when the answer could not be
/// had, so that a winner is never told they lost.
class GetPlayerRankByUserIdInternal : public EventBoardRequest {
public:
    static constexpr std::string_view DEFAULT_PLAYER_RANK = "200+";
    static constexpr std::string_view ErrorRank = "error";

    using EventBoardRequest::EventBoardRequest;
    /// The completion runs once for each call, with ErrorRank when the profile changed before the reply.
    void GetScoresByUserId(const std::string& eventKey, const std::string& flight,
                           std::function<void(const std::string&)> completion, const std::string& region);
};

/// Tells the back end that the reward of an event was taken.
class ClaimBracketedRewardInternal : public EventBoardRequest {
public:
    engine::Event<const std::string&> Complete;
    /// With the event's key and whether the player is to be told.
    engine::Event<const std::string&, const std::string&, bool> Failed;

    using EventBoardRequest::EventBoardRequest;
    bool ClaimReward(const std::string& eventKey, const std::string& reward, const std::string& region);
};

}  // namespace leaderboards
