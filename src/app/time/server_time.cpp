#include "app/time/server_time.h"

#include "app/context/log.h"
#include "app/net/server_reply.h"
#include "app/net/server_response_parser.h"
#include "core/time/date_time.h"

namespace app {
namespace {

class ServerTimeServerResponseParser : public ServerResponseParser<core::JsonMap> {
public:
    using ServerResponseParser::ServerResponseParser;

    std::optional<core::JsonMap> GetResponse() const override {
        const core::Json reply = core::Json::Parse(Data);
        return reply.IsMap() ? std::optional(reply.AsMap()) : std::nullopt;
    }
};

}  // namespace

void ServerTimeInternal::RequestForServerTime() {
    if (_isRequesting) return;
    Log::Verbose("ServerTime", "Renewing OVServerTime...");
    const auto onReply = WhileAlive(this, &ServerTimeInternal::OnRequestCompleteHandler);
    _isRequesting = _service->Execute(onReply) != Service::Refused;
    if (!_isRequesting) Failed.Invoke(std::string(UnknownErrorText));
}

void ServerTimeInternal::OnRequestCompleteHandler(const Service::ServiceRequestInfo& info) {
    _isRequesting = false;
    if (info.Error) return Failed.Invoke(info.Error->Message);
    if (const auto failure = ServerError::Create(info.ResponseString)) return Failed.Invoke(failure->Message);

    const auto reply = ServerTimeServerResponseParser(info.ResponseData()).GetResponse().value_or(core::JsonMap());
    if (!reply["error"].IsNull()) return Failed.Invoke(ServerRequestError(reply["error"]).Message);
    const bool isOk = reply["status"].AsText() == "ok";
    if (!isOk && reply.Contains("status")) return Failed.Invoke(std::string(UnknownErrorText));

    const auto* timestamp = reply["result"]["timestamp"].If<std::int64_t>();
    if (!isOk || !timestamp || !ServerTime::IsPlausible(*timestamp)) return Failed.Invoke("No ServerTime Found");
    Log::Verbose("ServerTime", fmt::format("ServerTime: {}", *timestamp));
    Complete.Invoke(*timestamp);
}

void ServerTime::Init(Service* service) {
    _serverTime = std::make_unique<ServerTimeInternal>(service);
    _serverTime->Complete.Add(&OnRequestComplete);
    _serverTime->Failed.Add(&OnRequestFailed);
}

void ServerTime::RequestForServerTime() {
    if (_serverTime) _serverTime->RequestForServerTime();
}

void ServerTime::OnRequestComplete(std::int64_t serverTime) {
    OnServerTimeFetched.Invoke(serverTime);
    GlobalObserver::NotifyObservers(OnServerTimeRequestCompleteEvent());
}

void ServerTime::OnRequestFailed(const std::string&) {
    OnServerTimeFetched.Invoke(-1);
}

bool ServerTime::IsPlausible(std::int64_t unixSeconds) {
    using core::DateTime;
    return unixSeconds > 0 &&
           unixSeconds < (DateTime::MaxTicks - DateTime::UnixEpochTicks) / core::TimeSpan::TicksPerSecond;
}

}  // namespace app
