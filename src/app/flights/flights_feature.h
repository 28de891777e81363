#pragma once

#include <string>

#include "app/events/game_event.h"
#include "app/features/feature.h"
#include "app/flights/flights.h"

namespace app {

/// The base of the features that ask for a remote configuration at launch and on every resume, and pass the outcome on
/// to game events: the tables in an ObjectVariable, or the error in a StringVariable.
class FlightsRequestFeature : public Feature, public IFeatureResume, public IFeatureDestroy {
public:
    Ref<Service> GetFlightData;
    /// Only the app-update feature honours this.
    std::string OverridenAppName;
    Ref<GameEvent> FlightsRequestCompleteEvent;
    Ref<GameEvent> FlightsRequestFailedEvent;

    /// Only when enabled. A development build asks for the flight "test".
    void RequestServerData();
    void RequestLiveFlight() { Request("live"); }
    void OnResume() override;
    void OnDestroy() override = 0;

protected:
    virtual void Request(std::string flight) = 0;

    void OnFlightsRequestComplete(const SharedJson& responseData);
    void OnFlightsRequestFailed(const std::string& error);

private:
    DESCRIBE(FlightsRequestFeature, (Feature), GetFlightData, OverridenAppName, FlightsRequestCompleteEvent,
             FlightsRequestFailedEvent)
};

class FlightsFeature : public FlightsRequestFeature {
public:
    Ref<GameEvent> FlightsRequestSkipped;

    static const std::string& GetAppName() { return ApplicationInfo::FlightAppName(); }

    IFeature* Init(IContext* context) override;
    void OnDestroy() override;

private:
    void Request(std::string flight) override;
    void OnFlightsRequestSkipped();

    DESCRIBE(FlightsFeature, (FlightsRequestFeature), FlightsRequestSkipped)
};

class OVAppUpdateFlightsFeature : public FlightsRequestFeature {
public:
    IFeature* Init(IContext* context) override;
    void OnDestroy() override;

private:
    void Request(std::string flight) override;

    DESCRIBE(OVAppUpdateFlightsFeature, (FlightsRequestFeature))
};

}  // namespace app
