/*
 * Watches two separate things: whether the device has a route to the network, and whether the back
 * end answers. The route is polled by a routine that stops at the start of a match and resumes at
 * its end. The back end is judged from each web request that ends, with no polling. Both post
 * their events through GlobalObserver, and only on a change.
 */
#include "app/net/network_availability_manager.h"

#include "app/config/shared_app_config.h"
#include "engine/app/application.h"
#include "engine/app/settings.h"
#include "engine/net/web_request.h"
#include "game/match/match_events.h"

namespace app {

bool NetworkAvailabilityManager::CheckInternetReachability() {
    return engine::Application::InternetReachability() != engine::Reachability::NotReachable;
}

void NetworkAvailabilityManager::Awake() {
    // The starting state is taken without an event, so the first poll reports only a change since
    // then. It is set before Current is published, so whoever finds the manager reads a real
    // value.
    IsConnected = CheckInternetReachability();
    Current = this;
}

void NetworkAvailabilityManager::OnEnable() {
    GlobalObserver::AddObserver<game::OnGameStartEvent>(this, &NetworkAvailabilityManager::OnGameStarted);
    GlobalObserver::AddObserver<game::OnGameEndEvent>(this, &NetworkAvailabilityManager::OnGameEnded);
    engine::WebRequest::anyEnded.Add(this, &NetworkAvailabilityManager::OnRequestEnded);
}

void NetworkAvailabilityManager::OnDisable() {
    GlobalObserver::RemoveObserver<game::OnGameStartEvent>(this, &NetworkAvailabilityManager::OnGameStarted);
    GlobalObserver::RemoveObserver<game::OnGameEndEvent>(this, &NetworkAvailabilityManager::OnGameEnded);
    engine::WebRequest::anyEnded.Remove(this, &NetworkAvailabilityManager::OnRequestEnded);
}

void NetworkAvailabilityManager::StartPolling() {
    // Start and the end of a match both lead here, and a second routine beside the first would
    // have no handle to stop it by.
    if (IsPolling()) return;
    if (!_delay) _delay = engine::Seconds(SharedAppConfig::Tuning().NetworkConnectionTestInterval);
    _pollingRoutine = StartRoutine(Poll());
}

void NetworkAvailabilityManager::StopPolling() {
    if (_pollingRoutine) _pollingRoutine->Stop();
    // IsPolling goes by the handle, so StartPolling would refuse to resume if it were kept.
    _pollingRoutine.reset();
}

Routine NetworkAvailabilityManager::Poll() {
    while (IsActiveAndEnabled()) {
        // A listener that fails must not end the watch.
        engine::Guarded("a network change", [this] { CheckIfNetworkConnected(); });
        co_await *_delay;
    }
}

void NetworkAvailabilityManager::OnRequestEnded(const engine::WebRequest& request) {
    const std::string backend = engine::Settings::Get("backend.url");
    // The empty case needs its own test, since every URL starts with an empty prefix. Requests to
    // other hosts leave the state as it is.
    if (backend.empty() || !request.url.starts_with(backend)) return;
    // Any status is an answer: a refused claim or a missing page says as well as a success that the back end is up.
    const bool isAway = request.GetResult() == engine::WebRequest::Result::ConnectionError;
    // The exchange stores the new state and yields the old one. Two connection errors followed by
    // a 404 give one event, at the 404; further replies give none.
    if (std::exchange(_isBackendAway, isAway) && !isAway)
        GlobalObserver::NotifyObservers(OnBackendAnsweredAgainEvent{});
}

void NetworkAvailabilityManager::CheckIfNetworkConnected() {
    if (CheckInternetReachability() == IsConnected) return;
    // The two values are known to differ here, so flipping equals storing the new one. It happens
    // before the event, so listeners see the same state in the manager.
    IsConnected = !IsConnected;
    GlobalObserver::NotifyObservers(OnNetworkConnectionChangedEvent{.IsConnected = IsConnected});
}

}  // namespace app
