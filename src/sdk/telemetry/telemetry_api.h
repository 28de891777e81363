#pragma once

#include "engine/java/java.h"
#include "sdk/telemetry/in_game_event.h"

namespace sdk {

/// Hands the game's milestones to the platform. Nothing comes back.
class ITelemetryApi {
public:
    virtual ~ITelemetryApi() = default;

    virtual void LogEvent(const InGameEvent& inGameEvent) = 0;
};

class AndroidTelemetryApi : public ITelemetryApi {
public:
    explicit AndroidTelemetryApi(engine::JavaObject sdk) : hvgSdk(std::move(sdk)) {}

    void LogEvent(const InGameEvent& inGameEvent) override;

private:
    engine::JavaObject hvgSdk;
};

class NoOpTelemetryApi : public ITelemetryApi {
public:
    void LogEvent(const InGameEvent& /*inGameEvent*/) override {}
};

}  // namespace sdk
