#pragma once

#include <optional>

#include "app/events/global_observer.h"
#include "engine/scene/component.h"

namespace engine {
class WebRequest;
}

namespace game {
struct OnGameEndEvent;
struct OnGameStartEvent;
}  // namespace game

namespace app {

struct OnNetworkConnectionChangedEvent : Observable {
    bool IsConnected = false;
};

/// The back end answered a request, of any kind and with any status, after a request to it found no one: it is back.
struct OnBackendAnsweredAgainEvent : Observable {};

/// A connection state that the developers' tools force. The manager itself does not look at it.
struct NetworkAvailabilityStateOverride {
    bool IsEnabled = false;
    bool Value = false;
};

/// Posts OnNetworkConnectionChangedEvent when the device gains or loses its route to the network. It
/// rests during a match and reports afterwards. A route says nothing of whether the back end answers: that is heard
/// from the requests sent to it, in a match too, and its return is posted as OnBackendAnsweredAgainEvent.
class NetworkAvailabilityManager : public engine::Component {
public:
    /// Others read IsConnected as they wake.
    static constexpr int ExecutionOrder = -800;
    static inline Ref<NetworkAvailabilityManager> Current;

    /// As last observed.
    bool IsConnected = false;

    static bool CheckInternetReachability();

    /// The first check runs inside this call.
    void StartPolling();
    void StopPolling();
    bool IsPolling() const { return _pollingRoutine.has_value(); }
    void CheckIfNetworkConnected();

private:
    void Awake() override;
    void Start() override { StartPolling(); }
    void OnEnable() override;
    void OnDisable() override;

    void OnGameStarted(const game::OnGameStartEvent&) { StopPolling(); }
    void OnGameEnded(const game::OnGameEndEvent&) { StartPolling(); }
    Routine Poll();
    void OnRequestEnded(const engine::WebRequest& request);

    std::optional<engine::RoutineHandle> _pollingRoutine;
    /// Fixed when polling first starts.
    std::optional<engine::Wait> _delay;
    /// The last request to the back end found no one.
    bool _isBackendAway = false;

    DESCRIBE(NetworkAvailabilityManager, (engine::Component))
};

}  // namespace app
