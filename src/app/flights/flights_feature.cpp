/*
 * Ties the static flight facades to the feature life cycle: Init makes the client, subscribes and
 * sends the first request, and each resume asks again. A reply comes back through the facade's
 * events into the handlers here, which raise the game event assigned for that outcome. Because the
 * facade's events are static and outlive a feature, OnDestroy must undo what Init added.
 */
#include "app/flights/flights_feature.h"

#include "app/auth/user_identity.h"
#include "app/context/log.h"

namespace app {

void FlightsRequestFeature::RequestServerData() {
    if (IsEnabled()) Request(BuildInfo::IsDebugBuild() ? "test" : "live");
}

void FlightsRequestFeature::OnResume() {
    Log::Verbose(ToString(), "Requesting server data.");
    RequestServerData();
}

void FlightsRequestFeature::OnFlightsRequestComplete(const SharedJson& responseData) {
    // An event left unassigned is skipped, so a feature can be set up with just the outcomes it
    // needs.
    if (FlightsRequestCompleteEvent) FlightsRequestCompleteEvent->RaiseWith<ObjectVariable>(responseData);
}

void FlightsRequestFeature::OnFlightsRequestFailed(const std::string& error) {
    if (FlightsRequestFailedEvent) FlightsRequestFailedEvent->RaiseWith<StringVariable>(error);
}

IFeature* FlightsFeature::Init(IContext*) {
    // The client must exist first, since the facade drops a request made before its Init, and the
    // handlers go on before the request so that no outcome is missed.
    Flights::Init(GetFlightData);
    Flights::RequestComplete.Add(this, &FlightsFeature::OnFlightsRequestComplete);
    Flights::RequestFailed.Add(this, &FlightsFeature::OnFlightsRequestFailed);
    Flights::RequestSkipped.Add(this, &FlightsFeature::OnFlightsRequestSkipped);
    RequestServerData();
    return this;
}

void FlightsFeature::OnDestroy() {
    Flights::RequestComplete.RemoveAll(this);
    Flights::RequestFailed.RemoveAll(this);
    Flights::RequestSkipped.RemoveAll(this);
}

void FlightsFeature::Request(std::string flight) {
    Flights::RequestServerData(GetAppName(), ApplicationInfo::Version, UserIdentity::UniqueIdentifier(), flight);
}

void FlightsFeature::OnFlightsRequestSkipped() {
    if (FlightsRequestSkipped) FlightsRequestSkipped->Raise();
}

IFeature* OVAppUpdateFlightsFeature::Init(IContext*) {
    OVAppUpdateFlights::Init(GetFlightData);
    OVAppUpdateFlights::RequestComplete.Add(this, &OVAppUpdateFlightsFeature::OnFlightsRequestComplete);
    OVAppUpdateFlights::RequestFailed.Add(this, &OVAppUpdateFlightsFeature::OnFlightsRequestFailed);
    RequestServerData();
    return this;
}

void OVAppUpdateFlightsFeature::OnDestroy() {
    OVAppUpdateFlights::RequestComplete.RemoveAll(this);
    OVAppUpdateFlights::RequestFailed.RemoveAll(this);
}

void OVAppUpdateFlightsFeature::Request(std::string flight) {
    OVAppUpdateFlights::RequestServerData(OverridenAppName.empty() ? OVAppUpdateFlights::AppName : OverridenAppName,
                                          OVAppUpdateFlights::Version, UserIdentity::UniqueIdentifier(), flight);
}

}  // namespace app
