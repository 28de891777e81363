#pragma once

#include <optional>
#include <string>

#include "app/events/global_observer.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace ui {

/// The probed address turned reachable or unreachable.
struct OnServerConnectionChangedEvent : app::Observable {
    OnServerConnectionChangedEvent(bool isConnected, std::string url) : IsConnected(isConnected), Url(std::move(url)) {}

    bool IsConnected;
    std::string Url;
};

/// Asks one address with a HEAD request at a steady interval, and says on the bus whenever the answer changes. It
/// does not wait for one answer before asking again, so with a time-out longer than the interval several can be out
/// at once; each is applied as it comes back.
class ServerAvailabilityManager : public engine::Component {
public:
    /// Starts over with this address; what is known of the last one stays until an answer says otherwise.
    void CheckServerAvailability(std::string serverUrl);
    /// No new probe starts; those under way still report.
    void StopCheckingServerAvailability();
    void CheckServerConnection();

    bool IsConnected() const { return isConnected; }
    const std::string& Url() const { return url; }
    bool IsChecking() const { return _loop.has_value(); }

    /// Every answer, changed or not, for the one who started the probe: the bus hears only changes, so a first
    /// answer that finds the address away says nothing there.
    engine::Event<bool> answered;

private:
    void Awake() override;
    void OnDisable() override { StopCheckingServerAvailability(); }

    Routine ProbeLoop();
    void HandleConnectionChange(bool currentStatus);
    void NotifyServerConnectionChange();

    std::string url;
    bool isConnected = false;
    /// Seconds, from the tuning when the object is made.
    float _interval = 2;
    float _timeout = 5;
    std::optional<engine::RoutineHandle> _loop;

    DESCRIBE(ServerAvailabilityManager, (engine::Component))
};

}  // namespace ui
