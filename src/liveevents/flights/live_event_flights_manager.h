#pragma once

#include <memory>
#include <string>

#include "app/config/app_config.h"
#include "app/net/service.h"
#include "engine/base/event.h"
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
    /// Fetches again when no reply has come since the app came to the front, as after a launch without the network
    /// or a back end that was away.
    void RequestFlightIfUnanswered();
    /// Whether the back end has answered since the app came to the front.
    bool HasAnswered() const { return _hasAnswered; }
    /// From a return to the front until the back end answers: the configuration held is that of the day the app
    /// went away, which may lack the events that ended since.
    bool IsAwaitingAfterReturn() const { return _isAwaitingAfterReturn; }
    /// The back end has nothing newer than the configuration held after a return: it is current after all.
    static inline engine::Event<> OnConfigurationConfirmed;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;

    void RestoreCache();
    void OnRequestSuccess(const core::Json& tables);
    void OnRequestSkipped();

    std::unique_ptr<LiveEventFlightRequest> _request;
    Ref<app::AppConfig> _LiveEventConfig;
    bool _hasAnswered = false;
    bool _isAwaitingAfterReturn = false;

    DESCRIBE(LiveEventFlightsManager, (engine::Component), LiveEventFlightService, Config, AppName)
};

}  // namespace liveevents
