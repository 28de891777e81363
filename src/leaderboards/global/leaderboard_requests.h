#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "app/net/service.h"
#include "core/json/json.h"
#include "engine/base/event.h"

namespace leaderboards {

enum class LeaderboardType { Daily = 1, Weekly = 2, All = 3 };

/// One score to put on the global boards.
struct LeaderboardScoreObject {
    std::string username;
    /// Decimal digits.
    std::string score;
    /// Sent as a JSON object of texts.
    std::map<std::string, std::string> tag;
};

/// Turns a board's plain-text reply into {"LeaderboardData": [rows]}: one row a line, fields apart by ";;;", each
/// "key=value". Each name keeps its best row, best first.
class LeaderboardServerResponseParser {
public:
    /// Nothing when the reply breaks the form: a row without a whole "score", or a key twice in one row.
    static std::optional<core::JsonMap> GetParsedData(std::string_view text);
    /// The two parts of "key=value"; two empty ones for a field that has no value or more than one "=".
    static std::pair<std::string, std::string> KeyValueFromDelimitedString(std::string_view text, char delimiter);
};

/// Fetches one global board. The reply is read on a worker; exactly one of the callbacks follows each request sent.
class GetLeaderboardScoresInternal : public engine::Object {
public:
    engine::Event<LeaderboardType, const core::JsonMap&> Complete;
    engine::Event<LeaderboardType, const std::string&> Failed;

    GetLeaderboardScoresInternal(app::Service* service, LeaderboardType type) : _service(service), _type(type) {}

    LeaderboardType Type() const { return _type; }
    void RequestForLeaderboard();
    /// After the end of this frame, so that a caller may still subscribe.
    void RequestForLeaderboardNextFrame();

private:
    void OnReply(const app::Service::ServiceRequestInfo& info);

    Ref<app::Service> _service;
    LeaderboardType _type;
    bool _isRequesting = false;
};

/// Puts one score on the global boards.
class AddScoreInternal : public engine::Object {
public:
    engine::Event<int> Complete;
    engine::Event<const std::string&, int> Failed;

    explicit AddScoreInternal(app::Service* service) : _service(service) {}

    /// A score that is no positive whole number is not sent, and no callback follows.
    void AddScore(const LeaderboardScoreObject& record);

private:
    void OnReply(const app::Service::ServiceRequestInfo& info);

    Ref<app::Service> _service;
    bool _isRequesting = false;
};

/// The scores of a list of friends, in a board's reply form. A reply that does not read calls nothing back.
class GetFBScoresInternal : public engine::Object {
public:
    engine::Event<const core::JsonMap&> Complete;
    engine::Event<const std::string&> Failed;

    explicit GetFBScoresInternal(app::Service* service) : _service(service) {}

    /// `facebookIds` as the friend list gives them: their ids, apart by commas.
    void RequestForLeaderboard(const std::string& facebookIds);

private:
    void OnReply(const app::Service::ServiceRequestInfo& info);

    Ref<app::Service> _service;
    bool _isRequesting = false;
};

/// "1" in a debug build, for the back end to keep such scores apart.
std::string SandboxField();

}  // namespace leaderboards
