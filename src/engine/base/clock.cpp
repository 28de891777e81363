/*
 * Runs a frame clock, moved by Advance, and a real clock, read from the steady clock or, in
 * virtual mode, from a counter that Advance and PassVirtualTime feed. The wall clock is either the
 * system's time or a set start plus the real time elapsed since, with skipped seconds added to
 * both. State behind the calls open to any thread is atomic; the frame values are plain.
 */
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
/// What Skip has added, on top of either the system's time or the set one.
std::atomic<std::int64_t> skippedSeconds;

}  // namespace

double Time::RealNow() {
    return isVirtualTime ? virtualSeconds.load() : SteadySeconds() - launchSeconds;
}

double Time::RealNowWithSleep() {
    return RealNow() + static_cast<double>(skippedSeconds.load());
}

bool Time::IsVirtual() {
    return isVirtualTime;
}

void Time::Restart(bool isVirtual) {
    isVirtualTime = isVirtual;
    virtualSeconds = 0;
    launchSeconds = SteadySeconds();
    _now = _unscaledNow = 0;
    // Deltas start at a nominal frame rather than 0, so code that divides by them before the first
    // Advance gets a usable number.
    _delta = _unscaledDelta = _smoothDelta = 1.f / 60;
    _scale = 1;
    _frameCount = 0;
}

void Time::Advance(float seconds) {
    constexpr float Smoothing = 0.2f;
    ++_frameCount;
    _unscaledDelta = seconds;
    // The cap comes before the scale and spares the unscaled clock: a 0.5 s frame at scale 2 moves
    // _now by 2/3 s and _unscaledNow by 0.5 s.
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
    const seconds skipped(skippedSeconds.load());
    if (!isWallClockSet) return system_clock::now() + skipped;
    const auto elapsed = duration_cast<system_clock::duration>(Duration(Time::RealNow() - wallClockSetAt));
    // Set to 1000 at real time 5, then skipped by 60, the clock reads 1000 + 60 + 3 = 1063 at real
    // time 8.
    return system_clock::time_point(seconds(wallClockStart) + skipped) + elapsed;
}

std::int64_t WallClock::UnixSeconds() {
    return std::chrono::floor<std::chrono::seconds>(Now().time_since_epoch()).count();
}

void WallClock::Set(std::int64_t unixSeconds) {
    wallClockStart = unixSeconds;
    wallClockSetAt = Time::RealNow();
    skippedSeconds = 0;
    // Raised last, so that a thread which sees the flag go up also finds the start values in
    // place.
    isWallClockSet = true;
}

void WallClock::Skip(std::int64_t seconds) {
    skippedSeconds += seconds;
}

void WallClock::UseSystemTime() {
    isWallClockSet = false;
    skippedSeconds = 0;
}

}  // namespace engine
