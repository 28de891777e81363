/*
 * Adds the analytics classes to the engine's registry and ties the static state of analytics to
 * the engine's startup phases. Registration and hooks are two separate steps for the caller. The
 * hooks hand over plain static functions, so they need no component in a scene.
 */
#include "analytics/module.h"

#include "analytics/analytics_manager.h"
#include "analytics/attribution/appsflyer_proxy.h"
#include "analytics/attribution/attribution.h"
#include "analytics/awx/ashwing_cloud.h"
#include "analytics/dispatch/analytics_feature.h"
#include "analytics/dispatch/networks.h"
#include "analytics/log_manager.h"
#include "analytics/performance/system_info_tracker.h"
#include "analytics/sessions/analytics_session.h"
#include "engine/app/application.h"
#include "engine/scene/registry.h"

namespace analytics {

void RegisterClasses() {
    engine::Registry::Add<LogManager, AnalyticsManager, SystemInfoTracker, AppsflyerSdkComponent, AnalyticsConfig>();
    engine::Registry::Add<AnalyticsFeature, AshwingCloudAnalyticsNetwork, BacktraceAnalyticsNetwork,
                          AppsflyerAnalyticsNetwork, awx::AshwingCloud>();
}

void AddStartupHooks() {
    using engine::Application;
    using enum engine::StartupPhase;
    Application::AddStartupHook(SubsystemRegistration, &awx::AshwingCloud::StaticInit);
    Application::AddStartupHook(SubsystemRegistration, &AppsflyerProxy::StaticInit);
    // Statics can outlive a run inside one process. Without this a session left running would make
    // the next AnalyticsSession::Start return at once.
    Application::AddStartupHook(SubsystemRegistration, &AnalyticsSession::Reset);
    Application::AddStartupHook(BeforeSplashScreen, &awx::AshwingCloud::SetupStaticEvents);
}

}  // namespace analytics
