#pragma once

#include <memory>
#include <string>

#include "app/config/app_config.h"
#include "app/net/service.h"
#include "engine/scene/component.h"
#include "liveevents/flights/live_event_flight_request.h"

namespace app {
class SharedAppConfig;
}

namespace liveevents {

/// The live events' own configuration, fetched apart from the game's so that events can change without it. It is kept
/// scrambled on disk for the next launch, as long as the app and the configuration keep their versions. Only its
/// tables of events, their looks and their assets are read, through SharedAppConfig's merging lists.
class LiveEventFlightsManager : public engine::Component {
public:
    static constexpr const char* LashUpdateHashKey = "live_event_flight_lastupdatehash_key";
    static constexpr const char* LEVersionKey = "live_event_flight_version";
    static constexpr const char* AppVersionKey = "live_event_snake_app_version";
    static constexpr const char* FlightStatus = "live";

    static inline Ref<LiveEventFlightsManager> Current;

    Ref<app::Service> LiveEventFlightService;
    /// The class of configuration to fill.
    Ref<app::AppConfig> Config;
    /// The application id under which the back end knows the live events.
    std::string AppName;

    /// Null until a configuration has been restored or fetched.
    app::SharedAppConfig* LiveEventConfig() const;
    static std::string LiveEventFlightVersion();

    /// Fetches the configuration, unless a request is under way.
    void RequestFlight();
    /// Fetches again when no reply has come since launch, as after a launch without the network.
    void RequestFlightIfUnanswered();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void RestoreCache();
    void OnRequestSuccess(const core::Json& tables);
    void OnRequestSkipped();

    std::unique_ptr<LiveEventFlightRequest> _request;
    Ref<app::AppConfig> _LiveEventConfig;
    bool _hasAnswered = false;

    DESCRIBE(LiveEventFlightsManager, (engine::Component), LiveEventFlightService, Config, AppName)
};

}  // namespace liveevents
