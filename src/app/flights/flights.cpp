/*
 * Requests configuration tables from a service and reports the outcome as Complete, Skipped or
 * Failed. RequestForData sends the hash of the last tables taken, and the reply goes through
 * ParseResult, which decides whether they are new. The last hash and the last app version are kept
 * in the preferences, so the comparison also works across runs. Flights and OVAppUpdateFlights
 * each attach handlers to a client, write complete tables to a cache and pass them on.
 */
#include "app/flights/flights.h"

#include "app/flights/flights_server_response_parser.h"
#include "app/flights/local_config_hash.h"
#include "app/net/server_reply.h"
#include "app/storage/object_serializer.h"
#include "app/storage/paths.h"
#include "core/foundation/exceptions.h"
#include "engine/storage/preferences.h"

namespace app {

using engine::Preferences;

FlightsInternal::FlightsInternal(Service* service, std::string lastUpdateHashKey)
    : _service(service),
      _lastUpdateHashKey(std::move(lastUpdateHashKey)),
      _lastFlightVersionRequested(Preferences::GetString(FlightVersionPrefsKey)) {}

// Reads the preferences once and then answers from memory. With no key the hash starts empty and
// lasts only as long as this object.
const std::string& FlightsInternal::LastUpdateHash() {
    if (!_lastUpdateHash)
        _lastUpdateHash = _lastUpdateHashKey.empty() ? "" : Preferences::GetString(_lastUpdateHashKey);
    return *_lastUpdateHash;
}

void FlightsInternal::SetLastUpdateHash(std::string hash) {
    if (!_lastUpdateHashKey.empty()) Preferences::SetString(_lastUpdateHashKey, hash);
    _lastUpdateHash = std::move(hash);
}

void FlightsInternal::RequestForData(std::string appName, std::string version, std::string udid, std::string flight) {
    // A call made while a request is under way is dropped without raising any event.
    if (_isRequesting) return;
    // Held apart until the reply is judged, because ShouldSkip compares it with the version of the
    // last tables taken.
    _lastFlightVersionRequestedTemp = version;
    _service->SetQueryItem("appName", std::move(appName));
    _service->SetQueryItem("version", std::move(version));
    _service->SetQueryItem("udid", std::move(udid));
    _service->SetQueryItem("flight", std::move(flight));
    _service->SetQueryItem("lastUpdateHash", LastUpdateHash());

    _isRequesting = _service->Execute(WhileAlive(this, &FlightsInternal::OnRequestCompleteHandler)) != Service::Refused;
    // A refusal leaves the flag clear, so the next call can try again.
    if (!_isRequesting) Failed.Invoke(std::string(UnknownErrorText));
}

void FlightsInternal::OnRequestCompleteHandler(const Service::ServiceRequestInfo& info) {
    // Cleared before any event is raised, so a handler may start the next request itself.
    _isRequesting = false;
    if (info.Error) return Failed.Invoke(info.Error->Message);

    const Outcome outcome = ParseResult(info.ResponseString);
    Preferences::SetString(FlightVersionPrefsKey, _lastFlightVersionRequested);
    switch (outcome.status) {
        case FlightsResponseStatus::Failed: return Failed.Invoke(outcome.error);
        case FlightsResponseStatus::Skipped: return Skipped.Invoke();
        case FlightsResponseStatus::Complete:
            // Stored only for complete tables, and before listeners hear of them; after a failure
            // the old hash is sent again.
            SetLastUpdateHash((*outcome.tables)["LastUpdateHash"].AsText());
            return Complete.Invoke(outcome.tables);
    }
}

// Tests run from the outside in: the envelope's error, a missing result, the format, then the
// fields. An empty set of tables counts as skipped, not failed.
FlightsInternal::Outcome FlightsInternal::ParseResult(const std::string& reply) {
    const ServerRequestResult envelope(reply);
    if (const auto failure = envelope.Error()) return {.error = failure->Message};
    if (!envelope.Result()) return {.error = std::string(UnknownErrorText)};

    core::JsonMap tables;
    try {
        tables = FlightsServerResponseParser::GetParsedData(*envelope.Result());
    } catch (const core::FormatException& error) {
        return {.error = error.what()};
    }

    if (tables.empty()) return {FlightsResponseStatus::Skipped};
    if (!tables["LastUpdateHash"].IsText()) return {.error = "Unable to parse last update hash"};
    if (ShouldSkip(tables["LastUpdateHash"].AsText())) return {FlightsResponseStatus::Skipped};

    // Reached only when the tables are not skipped; the caller then writes this version to the
    // preferences.
    _lastFlightVersionRequested = _lastFlightVersionRequestedTemp;
    if (!tables["FlightVersion"].IsText()) return {.error = "Unable to parse flight version"};
    // Text that is not a number gives 0 and does not fail the reply.
    FlightVersion = engine::ParseNumber<int>(tables["FlightVersion"].AsText()).value_or(0);
    return {.status = FlightsResponseStatus::Complete, .tables = std::make_shared<core::Json>(std::move(tables))};
}

// Version and hash must both match. If 1.0 last took hash `h1`, a reply with `h1` is skipped for
// 1.0 but taken for 1.1. An empty hash never causes a skip.
bool FlightsInternal::ShouldSkip(const std::string& lastUpdateHash) {
    return _lastFlightVersionRequested == _lastFlightVersionRequestedTemp && !lastUpdateHash.empty() &&
           lastUpdateHash == LastUpdateHash();
}

void Flights::Init(Service* service) {
    // Comes first, because the handlers below attach to the client in _flights.
    MakeClient(service);
    _flights->Skipped.Add([] { RequestSkipped.Invoke(); });
    _flights->Complete.Add([](const SharedJson& tables) {
        // The text is dumped here, before listeners run; the write itself is asynchronous, so they
        // cannot count on the file being there yet.
        LocalConfigSerializer::SerializeAsync(MainFlightsLocalConfigHashKey(), Paths::ConfigCachePath(),
                                              tables->Dump());
        RequestComplete.Invoke(tables);
    });
}

// Unlike Flights, this writes the tables as plain text with no hash key and attaches no handler
// for a skipped reply.
void OVAppUpdateFlights::Init(Service* service) {
    MakeClient(service);
    _flights->Complete.Add([](const SharedJson& tables) {
        ObjectSerializer::WriteTextAsync(Paths::AppUpdateConfigCachePath(), tables->Dump());
        RequestComplete.Invoke(tables);
    });
}

}  // namespace app
