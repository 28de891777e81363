#pragma once

#include <string>
#include <vector>

#include "core/json/json.h"
#include "leaderboards/event/event_leaderboard_requests.h"

namespace leaderboards {

/// The calls of the event boards before brackets: a plain registration, one list of events and rewards, a plain
/// submission, the top scores of an event and a plain claim. Each reports once per reply: a transport error or an
/// "Error::code::message" reply through Failed with its message, anything else through Complete after a worker read it.
class PlainEventBoardRequest : public EventBoardRequest {
public:
    engine::Event<const std::string&> Failed;

    using EventBoardRequest::EventBoardRequest;

protected:
    /// True when the reply was a failure, which Failed has reported.
    bool ReportedFailure(const app::Service::ServiceRequestInfo& info);
    /// Reads the reply's "result" on a worker, then hands it on; null when the reply has none or does not read.
    void ReadResult(const std::string& reply, std::function<void(const core::Json&)> completion);
};

/// Joins an event's board with no score.
class RegisterEventInternal : public PlainEventBoardRequest {
public:
    engine::Event<> Complete;

    using PlainEventBoardRequest::PlainEventBoardRequest;
    bool RegisterEvent(const std::string& eventKey, const std::string& team, const std::string& region);
};

/// The server's events with their reward tiers, keyed by event key. A reply without them hands on the last one.
class GetEventsAndRewardsInternal : public PlainEventBoardRequest {
public:
    engine::Event<const core::Json&> Complete;

    using PlainEventBoardRequest::PlainEventBoardRequest;
    bool GetEventsAndRewards(const std::string& region);

protected:
    /// `arrived` runs as the reply comes, before it is read.
    bool Request(const std::vector<std::pair<std::string, std::string>>& fields, std::function<void()> arrived);

    core::Json _result;
};

/// The same list under the bracketed boards' address, asked for with the configuration's flight and the app's
/// version. A call while one is under way is dropped.
class GetBracketedEventsAndRewardsInternal : public GetEventsAndRewardsInternal {
public:
    using GetEventsAndRewardsInternal::GetEventsAndRewardsInternal;
    bool GetEventsAndRewards(const std::string& region);

private:
    bool _isRequesting = false;
};

/// Adds points to the player's score in an event's board; answered with the board, best first.
class SubmitScoreInternal : public PlainEventBoardRequest {
public:
    /// With the rows of the reply and the points that were sent.
    engine::Event<const std::vector<GlobalLeaderboardObject>&, int> Complete;

    using PlainEventBoardRequest::PlainEventBoardRequest;
    bool SubmitScore(const std::string& eventKey, const EventLeaderboardScoreObject& record, const std::string& region,
                     const std::string& team);
};

/// The best thousand entries of an event above a score, as the server sent them. A reply without a list hands on
/// the last one.
class GetScoresByEventIdInternal : public PlainEventBoardRequest {
public:
    engine::Event<const core::JsonList&> Complete;

    using PlainEventBoardRequest::PlainEventBoardRequest;
    bool GetScoresByEventId(int eventId, int minScore);

private:
    core::JsonList _entries;
};

/// Tells the back end that the reward of an event was taken, without reading its answer.
class ClaimRewardInternal : public EventBoardRequest {
public:
    engine::Event<const std::string&> Complete;
    /// With the event's key and whether the player is to be told, which is always.
    engine::Event<const std::string&, const std::string&, bool> Failed;

    using EventBoardRequest::EventBoardRequest;
    bool ClaimReward(const std::string& eventKey, const std::string& reward, const std::string& region,
                     const std::string& team);
};

/// Rows of a plain reply's entries: those with points, ranked by their place in the reply.
std::vector<GlobalLeaderboardObject> PlainRows(const core::JsonList& entries, const std::string& udid);

}  // namespace leaderboards
