#include "app/net/network_availability_manager.h"

#include "app/config/shared_app_config.h"
#include "engine/app/application.h"
#include "game/match/match_events.h"

namespace app {

bool NetworkAvailabilityManager::CheckInternetReachability() {
    return engine::Application::InternetReachability() != engine::Reachability::NotReachable;
}

void NetworkAvailabilityManager::Awake() {
    IsConnected = CheckInternetReachability();
    Current = this;
}

void NetworkAvailabilityManager::OnEnable() {
    GlobalObserver::AddObserver<game::OnGameStartEvent>(this, &NetworkAvailabilityManager::OnGameStarted);
    GlobalObserver::AddObserver<game::OnGameEndEvent>(this, &NetworkAvailabilityManager::OnGameEnded);
}

void NetworkAvailabilityManager::OnDisable() {
    GlobalObserver::RemoveObserver<game::OnGameStartEvent>(this, &NetworkAvailabilityManager::OnGameStarted);
    GlobalObserver::RemoveObserver<game::OnGameEndEvent>(this, &NetworkAvailabilityManager::OnGameEnded);
}

void NetworkAvailabilityManager::StartPolling() {
    if (IsPolling()) return;
    if (!_delay) _delay = engine::Seconds(SharedAppConfig::Tuning().NetworkConnectionTestInterval);
    _pollingRoutine = StartRoutine(Poll());
}

void NetworkAvailabilityManager::StopPolling() {
    if (_pollingRoutine) _pollingRoutine->Stop();
    _pollingRoutine.reset();
}

Routine NetworkAvailabilityManager::Poll() {
    while (IsActiveAndEnabled()) {
        // A listener that fails must not end the watch.
        engine::Guarded("a network change", [this] { CheckIfNetworkConnected(); });
        co_await *_delay;
    }
}

void NetworkAvailabilityManager::CheckIfNetworkConnected() {
    if (CheckInternetReachability() == IsConnected) return;
    IsConnected = !IsConnected;
    GlobalObserver::NotifyObservers(OnNetworkConnectionChangedEvent{.IsConnected = IsConnected});
}

}  // namespace app
