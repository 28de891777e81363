#pragma once

#include <optional>

#include "app/events/global_observer.h"
#include "engine/scene/component.h"

namespace game {
struct OnGameEndEvent;
struct OnGameStartEvent;
}  // namespace game

namespace app {

struct OnNetworkConnectionChangedEvent : Observable {
    bool IsConnected = false;
};

/// A connection state that the developers' tools force. The manager itself does not look at it.
struct NetworkAvailabilityStateOverride {
    bool IsEnabled = false;
    bool Value = false;
};

/// Posts OnNetworkConnectionChangedEvent when the device gains or loses its route to the network. It
/// rests during a match and reports afterwards. A route says nothing of whether the back end answers.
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

    std::optional<engine::RoutineHandle> _pollingRoutine;
    /// Fixed when polling first starts.
    std::optional<engine::Wait> _delay;

    DESCRIBE(NetworkAvailabilityManager, (engine::Component))
};

}  // namespace app
