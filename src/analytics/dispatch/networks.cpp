/*
 * Adapts the common network calls to two destinations. The first puts dimensions into a shared set
 * and passes on an event's name and data; the second turns both into crash report details, and
 * does nothing while the games SDK has no instance. Dimensions go by their enumerator's name in
 * both, so renaming an enumerator changes the reported key.
 */
#include "analytics/dispatch/networks.h"

#include "analytics/awx/ashwing_cloud.h"
#include "app/context/log.h"
#include "sdk/crash/crash_reporting_api.h"
#include "sdk/halvane_extensions.h"
#include "sdk/halvane_games_sdk.h"

namespace analytics {
namespace {

std::string NameOf(CustomDimensionType dimension) {
    return std::string(CustomDimensionTypeExtensions::ToStringNonAlloc(dimension));
}

}  // namespace

void AshwingCloudAnalyticsNetwork::Init() {
    app::Log::Verbose(Name(), "Init");
}

void AshwingCloudAnalyticsNetwork::SetCustomDimension(CustomDimensionType dimension, const std::string& value) {
    awx::AshwingCloud::Dimensions().Set(NameOf(dimension), value);
}

void AshwingCloudAnalyticsNetwork::LogEventImpl(AnalyticsEvent event, double /*customerValueIncrease*/) {
    // Moving the data is fine because this event is the network's own copy, and the name is a
    // separate member.
    awx::AshwingCloud::Advanced::LogEvent(event.Name, std::move(event.EventData));
}

void BacktraceAnalyticsNetwork::SetCustomDimension(CustomDimensionType dimension, const std::string& value) {
    if (const auto& gamesSdk = sdk::HalvaneGamesSdk::Instance) {
        gamesSdk->CrashReportingApi().AddAttribute(NameOf(dimension), value);
    }
}

void BacktraceAnalyticsNetwork::LogEventImpl(AnalyticsEvent event, double /*customerValueIncrease*/) {
    if (const auto& gamesSdk = sdk::HalvaneGamesSdk::Instance) {
        gamesSdk->CrashReportingApi().LeaveBreadcrumb(sdk::HalvaneExtensions::ToJson(event));
    }
}

}  // namespace analytics
