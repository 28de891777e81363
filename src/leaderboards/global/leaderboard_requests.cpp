/*
 * Sends the global boards' requests and turns their plain-text replies into JSON rows. Each
 * request class fills in its service's query items, executes, and gets the reply in its own
 * OnReply, which first looks for an error and then raises Complete or Failed. Board replies are
 * parsed on a worker through GetParsedData, while friend scores are parsed in place with the same
 * function. An upload carries its score along as the request's user data, so that the reply can
 * name the score it is about. Without a service a request returns silently and raises neither
 * event.
 */
#include "leaderboards/global/leaderboard_requests.h"

#include <algorithm>
#include <set>

#include "app/context/application_info.h"
#include "app/events/while_alive.h"
#include "app/net/server_reply.h"
#include "app/threading/dispatcher.h"
#include "app/threading/future.h"
#include "engine/base/strings.h"
#include "leaderboards/global_leaderboard_object.h"

namespace leaderboards {
namespace {

using app::ApplicationInfo;

/// Splits at every `separator`, dropping empty parts.
std::vector<std::string_view> SplitDropEmpty(std::string_view text, std::string_view separator) {
    // The parts are views into `text`, so its buffer must outlive them.
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t end = text.find(separator);
        // For the last part `end` is npos, and substr then takes all that is left. "a;;;;;;b"
        // split at ";;;" gives "a", an empty part that is dropped, and "b".
        const std::string_view part = text.substr(0, end);
        if (!part.empty()) parts.push_back(part);
        if (end == text.npos) return parts;
        text.remove_prefix(end + separator.size());
    }
}

// The transport's error comes first, then an error that the server put in the body. Empty means
// none, except that `info.Error` may itself have an empty message, which is why callers test it as
// well.
std::string ErrorMessageOf(const app::Service::ServiceRequestInfo& info) {
    if (info.Error) return info.Error->Message;
    if (const auto failure = app::ServerError::Create(info.ResponseString)) return failure->Message;
    return {};
}

}  // namespace

std::string SandboxField() {
    return app::BuildInfo::IsDebugBuild() ? "1" : "0";
}

std::pair<std::string, std::string> LeaderboardServerResponseParser::KeyValueFromDelimitedString(std::string_view text,
                                                                                                 char delimiter) {
    const auto parts = SplitDropEmpty(text, std::string_view(&delimiter, 1));
    // Empty parts are already gone, so "name=Al" gives two parts and passes, while "name=" gives
    // one and "a=b=c" three, and both come back as an empty pair.
    if (parts.size() != 2) return {};
    return {std::string(parts[0]), std::string(parts[1])};
}

std::optional<core::JsonMap> LeaderboardServerResponseParser::GetParsedData(std::string_view text) {
    using Keys = GlobalLeaderboardConstants;
    struct Parsed {
        core::JsonMap row;
        std::int32_t score = 0;
    };
    std::vector<Parsed> rows;
    for (const std::string_view record : SplitDropEmpty(text, "\n")) {
        // A line that nowhere contains the name key is passed over before its score is read, so it
        // cannot fail the whole reply.
        if (record.find(Keys::NAME_DATA_KEY) == record.npos) continue;
        Parsed parsed;
        for (const std::string_view field : SplitDropEmpty(record, ";;;")) {
            auto [key, value] = KeyValueFromDelimitedString(field, '=');
            // Add refuses a key the row already has. A malformed field goes in under the empty
            // key, so a second one in the same row fails the reply too.
            if (!parsed.row.Add(std::move(key), std::move(value))) return std::nullopt;
        }
        const core::Json* score = parsed.row.Find(Keys::SCORE_DATA_KEY);
        // The score is parsed so that rows sort as numbers; as text, "9" would come before "10".
        const auto number = score ? engine::ParseNumber<std::int32_t>(score->AsText()) : std::nullopt;
        if (!number) return std::nullopt;
        parsed.score = *number;
        rows.push_back(std::move(parsed));
    }
    // Best first, which the next loop relies on to keep each name's best row. Equal scores stay in
    // the order of the reply.
    std::ranges::stable_sort(rows, std::greater(), &Parsed::score);

    core::JsonList kept;
    std::set<std::string> names;
    for (Parsed& parsed : rows) {
        const core::Json* name = parsed.row.Find(Keys::NAME_DATA_KEY);
        // insert tells whether the name is new: Ann 50, Bob 70, Ann 90 sort to 90, 70, 50, and the
        // last is dropped because Ann is already in. The name must be read before the row is
        // moved, as it points into it.
        if (name && names.insert(name->AsText()).second) kept.emplace_back(std::move(parsed.row));
    }
    core::JsonMap result;
    // Set even when no row was kept, so an empty reply reads as an empty board and not as a broken
    // one.
    result.Set(std::string(Keys::LEADERBOARD_DATA_KEY), std::move(kept));
    return result;
}

void GetLeaderboardScoresInternal::RequestForLeaderboard() {
    if (!_service) return;
    _isRequesting = true;
    _service->SetQueryItem("appName", ApplicationInfo::LeaderboardAppName());
    _service->SetQueryItem("isSandbox", SandboxField());
    _service->SetQueryItem("uid", ApplicationInfo::Udid());
    // A refused request is reported here, so that a caller waiting for one of the two events still
    // gets it.
    if (_service->Execute(app::WhileAlive(this, &GetLeaderboardScoresInternal::OnReply)) == app::Service::Refused) {
        _isRequesting = false;
        Failed.Invoke(_type, std::string(app::UnknownErrorText));
    }
}

void GetLeaderboardScoresInternal::RequestForLeaderboardNextFrame() {
    try {
        app::GlobalDispatcher::InvokeAfterEndOfFrame(app::WhileAlive(this, [this] { RequestForLeaderboard(); }));
    } catch (const std::logic_error&) {
        // If the dispatcher throws instead of queuing the call, the request goes out at once
        // rather than getting lost.
        RequestForLeaderboard();
    }
}

/// A reply that does not read is a failure, so that it is neither cached nor taken for an empty board.
void GetLeaderboardScoresInternal::OnReply(const app::Service::ServiceRequestInfo& info) {
    _isRequesting = false;
    if (const std::string error = ErrorMessageOf(info); !error.empty() || info.Error) {
        return Failed.Invoke(_type, error.empty() ? std::string(app::UnknownErrorText) : error);
    }
    app::Future<std::optional<core::JsonMap>>()
        .Process([text = info.ResponseString] { return LeaderboardServerResponseParser::GetParsedData(text); })
        .OnComplete(this, [this](const app::Future<std::optional<core::JsonMap>>& parsed) {
            // Success only says that the parser ran to its end; an empty optional still means an
            // unreadable reply and goes on to Failed.
            if (parsed.State() == app::FutureState::Success && parsed.Value())
                return Complete.Invoke(_type, *parsed.Value());
            Failed.Invoke(_type, "The board's reply does not read");
        });
}

void AddScoreInternal::AddScore(const LeaderboardScoreObject& record) {
    const auto score = engine::ParseNumber<std::int32_t>(record.score);
    if (!_service || !score || *score <= 0) return;
    _isRequesting = true;
    _service->SetQueryItem("appName", ApplicationInfo::LeaderboardAppName());
    _service->SetQueryItem("uid", ApplicationInfo::Udid());
    _service->SetQueryItem("name", record.username);
    _service->SetQueryItem("score", record.score);
    _service->SetQueryItem("isSandbox", SandboxField());
    _service->SetQueryItem("stageNum", "1");
    core::JsonMap tag;
    for (const auto& [key, value] : record.tag) tag.Set(key, value);
    _service->SetQueryItem("tag", core::Json(std::move(tag)).Dump());
    // The score travels with the request and comes back in `info.UserInfo`. It must stay an int,
    // since OnReply's any_cast throws on any other type.
    if (_service->Execute(app::WhileAlive(this, &AddScoreInternal::OnReply), *score) == app::Service::Refused) {
        _isRequesting = false;
        Failed.Invoke(std::string(app::UnknownErrorText), *score);
    }
}

void AddScoreInternal::OnReply(const app::Service::ServiceRequestInfo& info) {
    _isRequesting = false;
    const int score = std::any_cast<int>(info.UserInfo);
    if (const std::string error = ErrorMessageOf(info); !error.empty() || info.Error) {
        // The score goes along with the error, so that the listener can record it as one still to
        // send.
        return Failed.Invoke(error.empty() ? std::string(app::UnknownErrorText) : error, score);
    }
    Complete.Invoke(score);
}

void GetFBScoresInternal::RequestForLeaderboard(const std::string& facebookIds) {
    if (!_service) return;
    _isRequesting = true;
    _service->SetQueryItem("appName", ApplicationInfo::AppName);
    _service->SetQueryItem("isSandbox", SandboxField());
    _service->SetQueryItem("uid", ApplicationInfo::Udid());
    _service->SetQueryItem("facebookIds", facebookIds);
    // Unlike the board fetch, a refusal raises no event here.
    if (_service->Execute(app::WhileAlive(this, &GetFBScoresInternal::OnReply)) == app::Service::Refused) {
        _isRequesting = false;
    }
}

/// The list is short, so it is read at once.
void GetFBScoresInternal::OnReply(const app::Service::ServiceRequestInfo& info) {
    _isRequesting = false;
    if (const std::string error = ErrorMessageOf(info); !error.empty() || info.Error) {
        return Failed.Invoke(error.empty() ? std::string(app::UnknownErrorText) : error);
    }
    const auto parsed = LeaderboardServerResponseParser::GetParsedData(info.ResponseString);
    if (parsed && !parsed->empty()) Complete.Invoke(*parsed);
}

}  // namespace leaderboards
