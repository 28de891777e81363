#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// The frame clock and the real clock, in seconds since launch. Under a script both advance by frames alone.
class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f;
    /// A longer frame counts as this long, so that a stall does not throw the game forward.
    static constexpr float MaxDeltaTime = 1.f / 3;

    /// Scaled game time at the start of this frame.
    static float Now() { return static_cast<float>(_now); }
    static float DeltaTime() { return _delta; }
    static float UnscaledNow() { return static_cast<float>(_unscaledNow); }
    static float UnscaledDeltaTime() { return _unscaledDelta; }
    /// The frame time averaged over the last few frames.
    static float SmoothDeltaTime() { return _smoothDelta; }
    static int FrameCount() { return _frameCount; }
    static float Scale() { return _scale; }
    static void SetScale(float scale) { _scale = scale; }

    /// Goes on during a frame and while paused. Callable from any thread.
    static double RealNow();
    /// RealNow and the sleep that the wall clock skipped, as a device's clock since boot counts on through its sleep.
    static double RealNowWithSleep();
    static bool IsVirtual();

    /// For the frame loop: back to launch, on real or on virtual time.
    static void Restart(bool isVirtual);
    /// For the frame loop: begins a frame.
    static void Advance(float seconds);
    /// For the frame loop: lets virtual time pass outside a frame, as during a pause.
    static void PassVirtualTime(double seconds);

private:
    friend class RoutineScheduler;
    friend class DelayedCalls;
    friend class World;

    static inline double _now = 0;
    static inline double _unscaledNow = 0;
    static inline float _delta = 0;
    static inline float _unscaledDelta = 0;
    static inline float _smoothDelta = 0;
    static inline float _scale = 1;
    static inline int _frameCount = 0;
};

/// The date and time of day, in UTC. Callable from any thread.
class WallClock {
public:
    static std::chrono::system_clock::time_point Now();
    static std::int64_t UnixSeconds();

    /// From this moment on the wall clock runs from the given time, at the pace of Time::RealNow().
    static void Set(std::int64_t unixSeconds);
    /// Moves the wall clock forward at once, as a device that slept that long sees it on waking.
    static void Skip(std::int64_t seconds);
    static void UseSystemTime();
};

}  // namespace engine
