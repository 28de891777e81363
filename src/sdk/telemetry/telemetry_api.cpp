/*
 * Forwards an event's name to the Java SDK with its body, built during the call.
 */
#include "sdk/telemetry/telemetry_api.h"

#include "sdk/base/hv_log.h"

namespace sdk {

void AndroidTelemetryApi::LogEvent(const InGameEvent& inGameEvent) {
    HvLog::Log("HalvaneSdkAndroidImpl LogInGameEvent");
    hvgSdk.Call("sendCLEvent", inGameEvent.name, inGameEvent.ToJson());
}

}  // namespace sdk
