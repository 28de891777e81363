#include "engine/base/clock.h"

#include <atomic>

#include "engine/base/math.h"

namespace engine {
namespace {

using Duration = std::chrono::duration<double>;

double SteadySeconds() {
    return Duration(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::atomic<bool> isVirtualTime;
std::atomic<double> virtualSeconds;
std::atomic<double> launchSeconds = SteadySeconds();

std::atomic<bool> isWallClockSet;
std::atomic<std::int64_t> wallClockStart;
std::atomic<double> wallClockSetAt;

}  // namespace

double Time::RealNow() {
    return isVirtualTime ? virtualSeconds.load() : SteadySeconds() - launchSeconds;
}

bool Time::IsVirtual() {
    return isVirtualTime;
}

void Time::Restart(bool isVirtual) {
    isVirtualTime = isVirtual;
    virtualSeconds = 0;
    launchSeconds = SteadySeconds();
    _now = _unscaledNow = 0;
    _delta = _unscaledDelta = _smoothDelta = 1.f / 60;
    _scale = 1;
    _frameCount = 0;
}

void Time::Advance(float seconds) {
    constexpr float Smoothing = 0.2f;
    ++_frameCount;
    _unscaledDelta = seconds;
    _delta = std::min(seconds, MaxDeltaTime) * _scale;
    _smoothDelta = Lerp(_smoothDelta, _delta, Smoothing);
    _unscaledNow += _unscaledDelta;
    _now += _delta;
    PassVirtualTime(seconds);
}

void Time::PassVirtualTime(double seconds) {
    virtualSeconds += seconds;
}

std::chrono::system_clock::time_point WallClock::Now() {
    using namespace std::chrono;
    if (!isWallClockSet) return system_clock::now();
    const auto elapsed = duration_cast<system_clock::duration>(Duration(Time::RealNow() - wallClockSetAt));
    return system_clock::time_point(seconds(wallClockStart)) + elapsed;
}

std::int64_t WallClock::UnixSeconds() {
    return std::chrono::floor<std::chrono::seconds>(Now().time_since_epoch()).count();
}

void WallClock::Set(std::int64_t unixSeconds) {
    wallClockStart = unixSeconds;
    wallClockSetAt = Time::RealNow();
    isWallClockSet = true;
}

void WallClock::UseSystemTime() {
    isWallClockSet = false;
}

}  // namespace engine
