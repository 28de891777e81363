/*
 * Measures a stretch of real time between two clock readings, in seconds.
 */
#include "analytics/sessions/session.h"

#include "engine/base/clock.h"
#include "engine/base/math.h"

namespace analytics {
namespace {

float Now() {
    return static_cast<float>(engine::Time::RealNow());
}

}  // namespace

void Session::Start() {
    _startTickInSeconds = Now();
    _hasStarted = true;
}

void Session::Stop() {
    _endTickInSeconds = Now();
    _hasStarted = false;
}

float Session::DurationInSeconds() const {
    // Started at 100 and stopped at 190 it gives 90; still running at 130 it gives 30.
    return (_hasStarted ? Now() : _endTickInSeconds) - _startTickInSeconds;
}

int Session::RoundedDurationInSeconds() const {
    return engine::RoundToInt(DurationInSeconds());
}

}  // namespace analytics
