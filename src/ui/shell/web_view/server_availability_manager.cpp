/*
 * Probes one address from a routine and reports each usable answer. CheckServerAvailability starts
 * the loop, every reply goes through HandleConnectionChange, and that method alone changes the
 * known state.
 */
#include "ui/shell/web_view/server_availability_manager.h"

#include "app/config/shared_app_config.h"
#include "engine/base/log.h"
#include "engine/net/web_request.h"

namespace ui {

using app::SharedAppConfig;

void ServerAvailabilityManager::Awake() {
    // The tuning is in milliseconds, so 2000 becomes 2 seconds.
    _interval = SharedAppConfig::Tuning().ServerTestInterval * 0.001f;
    _timeout = static_cast<float>(SharedAppConfig::Tuning().ServerTestTimeout) * 0.001f;
}

void ServerAvailabilityManager::CheckServerAvailability(std::string serverUrl) {
    // The old loop is stopped first, so only one runs at a time.
    StopCheckingServerAvailability();
    url = std::move(serverUrl);
    _loop = StartRoutine(ProbeLoop());
}

void ServerAvailabilityManager::StopCheckingServerAvailability() {
    if (_loop) _loop->Stop();
    _loop.reset();
}

Routine ServerAvailabilityManager::ProbeLoop() {
    while (true) {
        // The wait comes before the probe, so the first answer arrives no sooner than one interval
        // after the start.
        co_await engine::Seconds(_interval);
        CheckServerConnection();
    }
}

void ServerAvailabilityManager::CheckServerConnection() {
    const auto request = engine::WebRequest::Head(url);
    request->timeout = _timeout;
    // The answer may come after this object is gone, and then it is dropped.
    request->completed.Add([self = Ref<ServerAvailabilityManager>(this)](engine::WebRequest& reply) {
        if (!self) return;
        using enum engine::WebRequest::Result;
        switch (reply.GetResult()) {
            case Success: self->HandleConnectionChange(true); break;
            case ConnectionError:
            case ProtocolError: self->HandleConnectionChange(false); break;
            // Any other result says nothing about the server, so neither the state nor the
            // listeners hear of it.
            default: engine::LogError("The probe of {} failed: {}", self->url, reply.Error());
        }
    });
    request->Send();
}

void ServerAvailabilityManager::HandleConnectionChange(bool currentStatus) {
    if (currentStatus != isConnected) {
        // Stored before the notice, which reads this field for its event.
        isConnected = currentStatus;
        NotifyServerConnectionChange();
    }
    answered.Invoke(currentStatus);
}

void ServerAvailabilityManager::NotifyServerConnectionChange() {
    app::GlobalObserver::NotifyObservers(OnServerConnectionChangedEvent(isConnected, url));
}

}  // namespace ui
