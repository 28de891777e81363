/*
 * Asks the back end for the live event tables and passes the outcome to the caller. A request
 * carries the hash of the configuration already held; the reply text is read by a future into a
 * Verdict, and Finish turns that verdict into a handler call. The handlers and the requesting flag
 * are the state shared between these steps, and Finish clears them before it calls out.
 */
#include "liveevents/flights/live_event_flight_request.h"

#include "app/flights/flights_server_response_parser.h"
#include "app/net/server_reply.h"
#include "app/threading/future.h"
#include "core/foundation/exceptions.h"
#include "engine/storage/preferences.h"

namespace liveevents {

using engine::Preferences;

LiveEventFlightRequest::LiveEventFlightRequest(app::Service* service, std::string lastUpdateHashKey)
    : _service(service), _lastUpdateHashKey(std::move(lastUpdateHashKey)) {}

const std::string& LiveEventFlightRequest::LastUpdateHash() {
    if (!_lastUpdateHash) _lastUpdateHash = Preferences::GetString(_lastUpdateHashKey);
    return *_lastUpdateHash;
}

// The parameter is moved from in the last step, so both uses of it in the preferences have to come
// before.
void LiveEventFlightRequest::SetLastUpdateHash(std::string hash) {
    Preferences::SetString(_lastUpdateHashKey, hash);
    Preferences::Save();
    _lastUpdateHash = std::move(hash);
}

void LiveEventFlightRequest::RequestForData(const std::string& appName, const std::string& udid,
                                            const std::string& version, const std::string& flight, Failed failedRequest,
                                            Succeeded successRequest, Skipped skippedRequest) {
    // Returning before the assignments keeps the handlers of the request under way from being
    // replaced.
    if (_isRequesting) return;
    _onFailed = std::move(failedRequest);
    _onSuccess = std::move(successRequest);
    _onSkipped = std::move(skippedRequest);
    _isRequesting = true;

    _service->SetQueryItem("appName", appName);
    _service->SetQueryItem("udid", udid);
    _service->SetQueryItem("lastUpdateHash", LastUpdateHash());
    _service->SetQueryItem("version", version);
    _service->SetQueryItem("flight", flight);
    // A refused send is finished here, which lowers the requesting flag; otherwise later requests
    // would be dropped.
    if (_service->Execute(app::WhileAlive(this, &LiveEventFlightRequest::OnRequestComplete)) == app::Service::Refused) {
        Finish({.error = std::string(app::UnknownErrorText)});
    }
}

void LiveEventFlightRequest::OnRequestComplete(const app::Service::ServiceRequestInfo& info) {
    if (info.Error) return Finish({.error = info.Error->Message});
    // The reply text is captured by value and ReadReply is static, so the reading touches no
    // member of this object.
    app::Future<Verdict>()
        .Process([reply = info.ResponseString] { return ReadReply(reply); })
        .OnComplete(this, &LiveEventFlightRequest::OnReplyRead);
}

void LiveEventFlightRequest::OnReplyRead(const app::Future<Verdict>& read) {
    Finish(read.State() == app::FutureState::Success ? read.Value() : Verdict{.error = read.Error()});
}

// An envelope error is looked at first, then a missing result, then the skip status. Any other
// status, or none, goes on to the parser.
LiveEventFlightRequest::Verdict LiveEventFlightRequest::ReadReply(const std::string& reply) {
    const app::ServerRequestResult envelope(reply);
    if (const auto error = envelope.Error()) return {.error = error->Message};
    const core::JsonMap* result = envelope.Result();
    if (!result) return {.error = std::string(app::UnknownErrorText)};
    if (const core::Json* status = result->Find("status"); status && status->IsText() && status->AsText() == "skip") {
        return {.shouldSkip = true};
    }
    try {
        return {.tables = core::Json(app::FlightsServerResponseParser::GetParsedData(*result))};
    } catch (const core::FormatException& error) {
        return {.error = error.what()};
    }
}

void LiveEventFlightRequest::Finish(const Verdict& verdict) {
    _isRequesting = false;
    // Handlers are taken first: each may ask for the next request.
    Failed failed = std::exchange(_onFailed, nullptr);
    Succeeded succeeded = std::exchange(_onSuccess, nullptr);
    Skipped skipped = std::exchange(_onSkipped, nullptr);
    if (!verdict.error.empty()) {
        if (failed) failed(verdict.error);
    } else if (verdict.shouldSkip) {
        if (skipped) skipped();
    } else {
        // Stored before the success handler runs, so that a handler which cannot use the tables
        // can still overwrite the hash. Tables without this entry leave the old hash in place; an
        // entry that is not text stores an empty one.
        if (const core::Json* hash = verdict.tables.AsMap().Find("LastUpdateHash")) {
            SetLastUpdateHash(hash->IsText() ? hash->AsText() : std::string());
        }
        if (succeeded) succeeded(verdict.tables);
    }
}

}  // namespace liveevents
