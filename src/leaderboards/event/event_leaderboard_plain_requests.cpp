/*
 * Sends the plain event board calls through EventBoardRequest::Send and turns their replies into
 * events. A handler sorts out failures first; then, except for a claim, a worker picks "result"
 * out of the reply text and the completion raises Complete. The bool a call returns tells only
 * whether the request went out; the outcome comes later through Failed or Complete.
 */
#include "leaderboards/event/event_leaderboard_plain_requests.h"

#include "app/config/shared_app_config.h"
#include "app/context/application_info.h"
#include "app/net/server_reply.h"
#include "app/threading/future.h"

namespace leaderboards {
namespace {

using Info = app::Service::ServiceRequestInfo;

/// The reply's "result", null when it has none or is no JSON object.
core::Json ResultOf(const std::string& reply) {
    const core::Json json = core::Json::Parse(reply);
    // A list or a bare value has no members to look up, so it becomes null here instead of being
    // indexed.
    return json.IsMap() ? json["result"] : core::Json();
}

}  // namespace

std::vector<GlobalLeaderboardObject> PlainRows(const core::JsonList& entries, const std::string& udid) {
    std::vector<GlobalLeaderboardObject> rows;
    for (const core::Json& entry : entries) {
        // One malformed entry rejects the whole reply: the exception leaves the worker's function,
        // and SubmitScore reports the read as failed instead of showing part of a board.
        if (!entry.IsMap()) throw std::runtime_error("an entry is no object");
        const EventLeaderboardScoreObject record(entry.AsMap(), static_cast<int>(rows.size()) + 1);
        // Entries without points, such as those RegisterEvent creates with "0", take up no rank.
        // Scores 50, 0, 30 give two rows ranked 1 and 2, because the rank is the number of rows
        // kept so far and not the entry's index.
        if (record.score == 0) continue;
        GlobalLeaderboardObject& row = rows.emplace_back(GlobalLeaderboardObject::FromEventRecord(record, udid));
        row.rank = std::to_string(rows.size());
    }
    return rows;
}

// Callers must return at once on true; going on would raise Complete for a call that has already
// raised Failed.
bool PlainEventBoardRequest::ReportedFailure(const Info& info) {
    if (info.Error) {
        Failed.Invoke(info.Error->Message);
        return true;
    }
    if (const auto error = app::ServerError::Create(info.ResponseString)) {
        Failed.Invoke(error->Message);
        return true;
    }
    return false;
}

void PlainEventBoardRequest::ReadResult(const std::string& reply, std::function<void(const core::Json&)> completion) {
    // The worker gets its own copy of the reply, since the caller's text need not outlast this
    // call.
    app::Future<core::Json>()
        .Process([reply] { return ResultOf(reply); })
        .OnComplete(this, [completion = std::move(completion)](const app::Future<core::Json>& read) {
            // A failed read is passed on as null, so the completion still runs and each caller
            // decides what null means to it.
            completion(read.State() == app::FutureState::Success ? read.Value() : core::Json::Null());
        });
}

bool RegisterEventInternal::RegisterEvent(const std::string& eventKey, const std::string& team,
                                          const std::string& region) {
    return Send({{"timestamp", Timestamp()},
                 {"region", region},
                 {"team", team},
                 {"eventKey", eventKey},
                 {"score", "0"},
                 {"jsonData", ""}},
                [this](const Info& info) {
                    if (ReportedFailure(info)) return;
                    // The result itself is ignored: a reply that reports no error counts as
                    // joined, even when its "result" is missing.
                    ReadResult(info.ResponseString, [this](const core::Json&) { Complete.Invoke(); });
                });
}

bool GetEventsAndRewardsInternal::GetEventsAndRewards(const std::string& region) {
    return Request({{"timestamp", Timestamp()}, {"region", region}}, [] {});
}

bool GetEventsAndRewardsInternal::Request(const std::vector<std::pair<std::string, std::string>>& fields,
                                          std::function<void()> arrived) {
    // `arrived` goes in twice, once inside the handler and once as Send's `dropped`, because only
    // one of the two runs for a reply. A caller that clears a flag in it is thus released even
    // when the profile has changed.
    return Send(
        fields,
        [this, arrived](const Info& info) {
            arrived();
            if (ReportedFailure(info)) return;
            ReadResult(info.ResponseString, [this](const core::Json& result) {
                // Only an object replaces the stored list. Anything else leaves `_result` alone,
                // so listeners get the last good one, or null if there has been none.
                if (result.IsMap()) _result = result;
                Complete.Invoke(_result);
            });
        },
        true, arrived);
}

bool GetBracketedEventsAndRewardsInternal::GetEventsAndRewards(const std::string& region) {
    if (_isRequesting) return false;
    const app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig();
    // The flag takes Request's answer, so a call that could not be sent does not block the next
    // one. The flight falls back to 0 while there is no local configuration.
    _isRequesting = Request({{"timestamp", Timestamp()},
                             {"flight", std::to_string(config ? config->FlightVersion : 0)},
                             {"version", app::ApplicationInfo::Version},
                             {"region", region}},
                            [this] { _isRequesting = false; });
    return _isRequesting;
}

/// Unlike the bracketed one, whose rows come ranked by the server, these are numbered in the reply's order. Each
/// reply's rows stand alone: the rows of an earlier reply are not kept with them.
bool SubmitScoreInternal::SubmitScore(const std::string& eventKey, const EventLeaderboardScoreObject& record,
                                      const std::string& region, const std::string& team) {
    // Copied out because the handler runs after `record`, a reference, may be gone.
    const int points = record.score;
    return Send({{"timestamp", Timestamp()},
                 {"region", region},
                 {"eventKey", eventKey},
                 {"team", team},
                 {"score", std::to_string(points)},
                 {"jsonData", record.UserDataJson()}},
                [this, points](const Info& info) {
                    if (ReportedFailure(info)) return;
                    // The device id is taken before the work moves to the worker. A "result" that
                    // is no list completes with no rows, while a malformed entry inside a list
                    // ends in Failed.
                    app::Future<std::vector<GlobalLeaderboardObject>>()
                        .Process([reply = info.ResponseString, udid = app::ApplicationInfo::Udid()] {
                            const core::Json result = ResultOf(reply);
                            return result.IsList() ? PlainRows(result.AsList(), udid)
                                                   : std::vector<GlobalLeaderboardObject>();
                        })
                        .OnComplete(this, [this, points](const auto& rows) {
                            if (rows.State() != app::FutureState::Success)
                                return Failed.Invoke("Error: " + rows.Error());
                            Complete.Invoke(rows.Value(), points);
                        });
                });
}

bool GetScoresByEventIdInternal::GetScoresByEventId(int eventId, int minScore) {
    // The last argument keeps the board's flight and version out of this query.
    return Send(
        {{"timestamp", Timestamp()},
         {"topN", "1000"},
         {"eventId", std::to_string(eventId)},
         {"minScore", std::to_string(minScore)}},
        [this](const Info& info) {
            if (ReportedFailure(info)) return;
            ReadResult(info.ResponseString, [this](const core::Json& result) {
                if (result.IsList()) _entries = result.AsList();
                Complete.Invoke(_entries);
            });
        },
        false);
}

bool ClaimRewardInternal::ClaimReward(const std::string& eventKey, const std::string& reward, const std::string& region,
                                      const std::string& team) {
    return Send(
        {{"timestamp", Timestamp()}, {"region", region}, {"eventKey", eventKey}, {"team", team}, {"reward", reward}},
        [this, eventKey](const Info& info) {
            // Failed has three arguments here and the class does not derive from
            // PlainEventBoardRequest, so ReportedFailure cannot be used and both failure checks
            // are written out.
            if (info.Error) return Failed.Invoke(info.Error->Message, eventKey, true);
            if (const auto error = app::ServerError::Create(info.ResponseString)) {
                return Failed.Invoke(error->Message, eventKey, true);
            }
            Complete.Invoke(eventKey);
        });
}

}  // namespace leaderboards
