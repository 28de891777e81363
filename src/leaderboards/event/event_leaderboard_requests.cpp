/*
 * Carries the event boards' calls from query to event. Send adds the login, remembers the profile
 * and generation of the call, and lets a reply through to its handler only if both still hold.
 * Bracket replies then go through ReadBracket, which parses and ranks them on a worker and returns
 * rows or an error with a code. The request classes turn that code into their own outcome, so a
 * code such as PlayerDidNotJoin can be an answer in one and a failure in another.
 */
#include "leaderboards/event/event_leaderboard_requests.h"

#include "app/auth/access_token.h"
#include "app/config/shared_app_config.h"
#include "app/context/application_info.h"
#include "app/events/while_alive.h"
#include "app/net/server_reply.h"
#include "app/threading/future.h"
#include "app/time/game_time.h"

namespace leaderboards {
namespace {

using app::ApplicationInfo;
using Info = app::Service::ServiceRequestInfo;

// Widened to the type of BracketReply::code, so the two compare without a cast.
constexpr std::int64_t NotJoined = static_cast<std::int64_t>(ClaimBracketRewardError::PlayerDidNotJoin);
// Negative, so it collides neither with 0, which stands for no error, nor with a code of
// ClaimBracketRewardError.
constexpr std::int64_t Unreadable = -1;

/// The reply's "error", when it has one or does not read as a JSON object.
std::optional<app::ServerRequestError> ErrorOf(const core::Json& reply) {
    // A reply that is no object is reported as an error too; otherwise the callers, which take an
    // empty optional for success, would accept it.
    if (!reply.IsMap()) {
        app::ServerRequestError unreadable(core::Json::Null());
        unreadable.Code = Unreadable;
        unreadable.Message = "The reply does not read";
        return unreadable;
    }
    if (reply["error"].IsNull()) return std::nullopt;
    return app::ServerRequestError(reply["error"]);
}

/// Entries into rows, best first and ranked by position.
std::vector<GlobalLeaderboardObject> RowsOf(const core::JsonList& entries, const std::string& udid) {
    std::vector<GlobalLeaderboardObject> rows;
    for (const core::Json& entry : entries) {
        if (!entry.IsMap()) throw std::runtime_error("an entry is no object");
        // The -1 is only a placeholder: positions are not known until all the entries are in and
        // SortAndSetRank has run.
        rows.push_back(GlobalLeaderboardObject::FromEventRecord(EventLeaderboardScoreObject(entry.AsMap(), -1), udid));
    }
    GlobalLeaderboardObjectExtensions::SortAndSetRank(rows);
    return rows;
}

BracketReply ParseBracket(const std::string& text, const std::string& udid, bool underResult) {
    const core::Json reply = core::Json::Parse(text);
    BracketReply parsed;
    // The error is looked at before the result, so a refusal keeps the back end's own code and
    // message instead of ending as a missing list.
    if (const auto error = ErrorOf(reply)) {
        parsed.error = error->Message;
        parsed.code = error->Code;
        return parsed;
    }
    const core::Json& result = reply["result"];
    // A submission's reply holds its rows one level deeper, in "listBracketScores". Without that
    // list the submission still counts as accepted, with no rows; a plain bracket query has
    // nothing else to offer, so there a missing list is an error.
    if (underResult) {
        if (const core::Json& list = result["listBracketScores"]; list.IsList())
            parsed.rows = RowsOf(list.AsList(), udid);
        return parsed;
    }
    if (!result.IsList()) {
        parsed.error = "no result dictionary";
        parsed.code = Unreadable;
        return parsed;
    }
    parsed.rows = RowsOf(result.AsList(), udid);
    return parsed;
}

}  // namespace

std::string EventBoardRequest::Timestamp() {
    return std::to_string(app::GameTime::ServerTimeNowTicksInSecond());
}

bool EventBoardRequest::Send(const std::vector<std::pair<std::string, std::string>>& fields, Handler handler,
                             bool boardVersion, std::function<void()> dropped) {
    const auto token = app::AccessToken::CurrentAccessToken();
    // Without a service or a login nothing is sent and neither `handler` nor `dropped` runs.
    // Callers that promise an answer must act on the false themselves, as
    // GetPlayerRankByUserIdInternal does.
    if (!_service || !token) return false;
    _service->SetQueryItem("appName", ApplicationInfo::EventLeaderboardAppName());
    _service->SetQueryItem("ovUserId", token->UserId);
    _service->SetQueryItem("authToken", token->TokenString);
    if (boardVersion) {
        const app::GameConfig& tuning = app::SharedAppConfig::Tuning();
        _service->SetQueryItem("flight", tuning.EventLeaderboardFlightNumber);
        _service->SetQueryItem("version", tuning.EventLeaderboardAppVersion);
    }
    // The caller's fields are set last, after the login and the board's flight and version, so a
    // "flight" among them follows the board's own.
    for (const auto& [name, value] : fields) _service->SetQueryItem(name, value);
    const std::string profile = ApplicationInfo::Udid();
    // Profile and generation are captured now and compared when the reply comes. If the generation
    // is 3 at the send and ForgetCallsUnderWay makes it 4, the reply is dropped even though the
    // profile is the same.
    const auto forProfile = [this, handler = std::move(handler), dropped = std::move(dropped), profile,
                             generation = _generation](const Info& info) {
        const bool isForgotten = generation != _generation;
        if (!isForgotten && ApplicationInfo::Udid() == profile) return handler(info);
        // `dropped` runs for forgotten calls as well, so a completion or a flag tied to this one
        // call is settled. The Dropped event stays silent for them, since whoever forgot the calls
        // already knows.
        if (dropped) dropped();
        if (!isForgotten) Dropped.Invoke();
    };
    return _service->Execute(app::WhileAlive(this, forProfile)) != app::Service::Refused;
}

void EventBoardRequest::ReadBracket(engine::Object* owner, std::string reply, bool underResult,
                                    std::function<void(const BracketReply&)> completion) {
    // The device id is read here, before the worker starts, so the rows are matched against the
    // player of this moment.
    app::Future<BracketReply>()
        .Process([reply = std::move(reply), udid = ApplicationInfo::Udid(), underResult] {
            return ParseBracket(reply, udid, underResult);
        })
        .OnComplete(owner, [completion](const app::Future<BracketReply>& parsed) {
            if (parsed.State() == app::FutureState::Success) return completion(parsed.Value());
            // A read that throws, for instance on an entry that is no object, reaches the
            // completion as an ordinary error with code -1, so callers have one failure path.
            completion({.error = "Error: " + parsed.Error(), .code = Unreadable});
        });
}

/// A refusal, an error in the reply or one that does not read is a failure, so the points stay to be sent again.
bool SubmitBracketedScoreInternal::SubmitScore(const std::string& eventKey, const EventLeaderboardScoreObject& record,
                                               const std::string& region, const std::string& id,
                                               std::int64_t gameStart) {
    std::vector<std::pair<std::string, std::string>> fields = {{"region", region},
                                                               {"eventKey", eventKey},
                                                               {"score", std::to_string(record.score)},
                                                               {"metaData", record.UserDataJson()},
                                                               {"timestamp", Timestamp()},
                                                               {"submissionId", id}};
    // An unknown start, given as 0, is left out of the query instead of being sent as a time.
    if (gameStart > 0) fields.emplace_back("gameStart", std::to_string(gameStart));
    return Send(fields, [this, id](const Info& info) {
        // Code 0 tells listeners that the back end gave no verdict. The id goes out with either
        // event, so they can match the outcome to its submission.
        if (info.Error) return Failed.Invoke(info.Error->Message, 0, id);
        ReadBracket(this, info.ResponseString, true, [this, id](const BracketReply& reply) {
            if (reply.error) return Failed.Invoke(*reply.error, reply.code, id);
            Complete.Invoke(reply.rows, id);
        });
    });
}

GetScoresByUserIdInternal::GetScoresByUserIdInternal(app::Service* service) : EventBoardRequest(service) {
    // A dropped reply never reaches the handler that clears the flag; without this, one change of
    // profile would block all later calls. Forgotten calls do not raise Dropped, which is why
    // ForgetCallUnderWay clears the flag itself.
    Dropped.Add([this] { _isRequesting = false; });
}

void GetScoresByUserIdInternal::GetScoresByUserId(const std::string& eventKey, const std::string& flight,
                                                  const std::string& region) {
    if (_isRequesting) return;
    _isRequesting = Send({{"flight", flight}, {"region", region}, {"eventKey", eventKey}, {"isTeam", "0"}},
                         [this](const Info& info) {
                             // Cleared before the reply is read, so a new call may start while the
                             // worker is still busy with this one.
                             _isRequesting = false;
                             if (info.Error) return Failed.Invoke(info.Error->Message);
                             ReadBracket(this, info.ResponseString, false, [this](const BracketReply& reply) {
                                 // Must come before the error check: ParseBracket sets both the
                                 // code and the error for this refusal, and the other order would
                                 // report a player who has not joined as a failure.
                                 if (reply.code == NotJoined) {
                                     return Complete.Invoke({GlobalLeaderboardObject::UserDefaultLeaderboardObject()});
                                 }
                                 if (reply.error) return Failed.Invoke(*reply.error);
                                 Complete.Invoke(reply.rows);
                             });
                         });
    if (!_isRequesting) Failed.Invoke(std::string(app::UnknownErrorText));
}

void GetPlayerRankByUserIdInternal::GetScoresByUserId(const std::string& eventKey, const std::string& flight,
                                                      std::function<void(const std::string&)> completion,
                                                      const std::string& region) {
    const bool sent = Send(
        {{"flight", flight}, {"region", region}, {"eventKey", eventKey}, {"isTeam", "0"}},
        [this, completion](const Info& info) {
            // ErrorRank covers each case where the rank stays unknown, while DEFAULT_PLAYER_RANK
            // is kept for a definite answer: the back end says the player did not join, or the
            // bracket has no row of theirs.
            if (info.Error) return completion(std::string(ErrorRank));
            ReadBracket(this, info.ResponseString, false, [completion](const BracketReply& reply) {
                if (reply.code == NotJoined) return completion(std::string(DEFAULT_PLAYER_RANK));
                if (reply.error) return completion(std::string(ErrorRank));
                const auto own = std::ranges::find(reply.rows, true, &GlobalLeaderboardObject::isPlayer);
                completion(own == reply.rows.end() ? std::string(DEFAULT_PLAYER_RANK) : own->rank);
            });
        },
        true, [completion] { completion(std::string(ErrorRank)); });
    // Covers a call that was not sent, for which no reply will run the completion.
    if (!sent) completion(std::string(ErrorRank));
}

bool ClaimBracketedRewardInternal::ClaimReward(const std::string& eventKey, const std::string& reward,
                                               const std::string& region) {
    return Send({{"region", region}, {"eventKey", eventKey}, {"reward", reward}, {"timestamp", Timestamp()}},
                [this, eventKey](const Info& info) {
                    if (info.Error) return Failed.Invoke(info.Error->Message, eventKey, true);
                    const auto error = ErrorOf(core::Json::Parse(info.ResponseString));
                    using Code = ClaimBracketRewardError;
                    // A reward already claimed counts as success, so repeating a claim whose first
                    // reply was lost still ends in Complete.
                    if (!error || error->Code == static_cast<std::int64_t>(Code::RewardClaimed)) {
                        return Complete.Invoke(eventKey);
                    }
                    // Only these two refusals are worth telling the player. Others, such as
                    // EventOngoing or a reply that does not read, raise Failed with false, whereas
                    // a transport error above passes true.
                    const bool tell = error->Code == static_cast<std::int64_t>(Code::InvalidReward) ||
                                      error->Code == static_cast<std::int64_t>(Code::PlayerDidNotJoin);
                    Failed.Invoke(error->Message, eventKey, tell);
                });
}

}  // namespace leaderboards
