#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/context/application_info.h"
#include "app/events/object_variables.h"
#include "app/net/service.h"

namespace app {

/// A client for one remote configuration, a "flight". It sends one request at a time, and tells a new configuration
/// from one that it has already taken by the server's hash. Each request ends in one of the three events.
class FlightsInternal : public engine::Object {
public:
    static constexpr const char* FlightVersionPrefsKey = "flightsVersion";

    /// With the tables, as FlightsServerResponseParser gives them.
    engine::Event<const SharedJson&> Complete;
    engine::Event<const std::string&> Failed;
    engine::Event<> Skipped;

    /// Of the last reply that was taken.
    int FlightVersion = -1;

    /// Without a key the hash lives only as long as the client.
    FlightsInternal(Service* service, std::string lastUpdateHashKey);

    /// Ignored while a request is under way.
    void RequestForData(std::string appName, std::string version, std::string udid, std::string flight);
    void OnRequestCompleteHandler(const Service::ServiceRequestInfo& info);

    const std::string& LastUpdateHash();
    void SetLastUpdateHash(std::string hash);

private:
    enum class FlightsResponseStatus { Failed, Skipped, Complete };

    struct Outcome {
        FlightsResponseStatus status = FlightsResponseStatus::Failed;
        std::string error;
        SharedJson tables;
    };

    Outcome ParseResult(const std::string& reply);
    bool ShouldSkip(const std::string& lastUpdateHash);

    Ref<Service> _service;
    bool _isRequesting = false;
    std::string _lastUpdateHashKey;
    std::optional<std::string> _lastUpdateHash;
    /// The app version of the last configuration that was taken, and of the request under way.
    std::string _lastFlightVersionRequested;
    std::string _lastFlightVersionRequestedTemp;
};

/// What the facades of the two flights have in common. `Facade` is the deriving class, so that each has its own client.
template <class Facade>
class FlightsFacade {
public:
    static inline engine::Event<const SharedJson&> RequestComplete;
    static inline engine::Event<const std::string&> RequestFailed;

    /// Does nothing before Init.
    static void RequestServerData(std::string appName, std::string version, std::string udid, std::string flight) {
        if (_flights) _flights->RequestForData(appName, version, udid, flight);
    }
    /// -1 in a development build, and until a reply has been taken.
    static int FlightVersion() { return _flights && !BuildInfo::IsDebugBuild() ? _flights->FlightVersion : -1; }

protected:
    static void MakeClient(Service* service) {
        _flights = std::make_unique<FlightsInternal>(service, Facade::LastUpdateHashKey);
        _flights->Failed.Add([](const std::string& error) { RequestFailed.Invoke(error); });
    }

    static inline std::unique_ptr<FlightsInternal> _flights;
};

/// The game's own remote configuration. A new one is cached, scrambled, for the next launch.
class Flights : public FlightsFacade<Flights> {
public:
    static constexpr const char* LastUpdateHashKey = "flight_lastupdatehash";

    static inline engine::Event<> RequestSkipped;

    /// Replaces any earlier client.
    static void Init(Service* service);
};

/// The app-update configuration. A new one is cached as plain JSON, and an unchanged one raises nothing.
class OVAppUpdateFlights : public FlightsFacade<OVAppUpdateFlights> {
public:
    static constexpr const char* LastUpdateHashKey = "ovAppUpdateflight_lastupdatehash";
    static constexpr const char* AppName = "platform.ovAppUpdates";
    /// Asked for whatever the app's own version is.
    static constexpr const char* Version = "1.0";

    static void Init(Service* service);
};

}  // namespace app
