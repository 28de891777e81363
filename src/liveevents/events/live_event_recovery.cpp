#include <algorithm>

#include "app/net/network_availability_manager.h"
#include "app/time/game_time.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/flights/live_event_flights_manager.h"

// Finding the running event again after the back end was away.

namespace liveevents {

namespace {

/// The first look comes soon after the failure. An answer to any request says at once that the back end is back; the
/// longest wait bounds how late that is seen when nothing else asks it.
constexpr float FirstRecoveryDelay = 2;
constexpr float LongestRecoveryDelay = 60;

}  // namespace

void LiveEventManager::Start() {
    ScheduleRecovery();
}

void LiveEventManager::OnApplicationPause(bool isPaused) {
    if (isPaused) return;
    // A return starts the looks afresh, rather than after the long wait that an outage before it reached.
    CancelInvoke(&LiveEventManager::Recover);
    _recoveryDelay = FirstRecoveryDelay;
    ScheduleRecovery();
}

void LiveEventManager::OnBackendAnsweredAgain(const app::OnBackendAnsweredAgainEvent&) {
    // The server's clock of this run, and the events it calls for, are asked for now, not after the outage's wait.
    app::GameTime::RequestServerTime();
    CancelInvoke(&LiveEventManager::Recover);
    _recoveryDelay = FirstRecoveryDelay;
    Recover();
}

void LiveEventManager::ScheduleRecovery() {
    if (IsInvoking(&LiveEventManager::Recover)) return;
    if (_recoveryDelay <= 0) _recoveryDelay = FirstRecoveryDelay;
    Invoke(&LiveEventManager::Recover, _recoveryDelay);
}

namespace {

/// Whatever the switches read now: without the back end they may read off until it answers.
bool IsConfigurationUnanswered() {
    const auto& flights = LiveEventFlightsManager::Current;
    return flights && !flights->HasAnswered();
}

}  // namespace

bool LiveEventManager::IsEventAdrift() const {
    if (!app::GameTime::IsServerTimeAvailable()) return true;
    const LiveEventsFeature::EventPtr dated = _Feature->DatedEvent();
    if (!dated) return false;
    const LiveEventState state = EventState();
    const bool isUnderWay =
        state == LiveEventState::Loading || state == LiveEventState::Ready || state == LiveEventState::Active;
    return dated.get() != ActiveLiveEvent() || !isUnderWay;
}

void LiveEventManager::Recover() {
    const bool isUnanswered = IsConfigurationUnanswered();
    // The events' switch may read off for want of the back end; the configuration is asked for all the same.
    const bool isAdrift = _Feature && IsLiveEventsEnabled() && IsEventAdrift();
    if (!isUnanswered && !isAdrift) {
        _recoveryDelay = FirstRecoveryDelay;
        return;
    }
    // A second try on offer or in play holds its ended event on purpose; the looks go on past it.
    if (!IsLastChanceActive()) {
        // A reply takes the events in by itself; only an event adrift in the configuration held is looked at here,
        // as the menu's own checks would.
        if (const auto& flights = LiveEventFlightsManager::Current; isUnanswered) flights->RequestFlightIfUnanswered();
        if (!app::GameTime::IsServerTimeAvailable()) app::GameTime::RequestServerTime();
        if (isAdrift) UpdateLiveEvent();
    }
    _recoveryDelay = std::min(_recoveryDelay * 2, LongestRecoveryDelay);
    // A load that fails at once above schedules a look of its own: one look waits at a time.
    CancelInvoke(&LiveEventManager::Recover);
    Invoke(&LiveEventManager::Recover, _recoveryDelay);
}

}  // namespace liveevents
