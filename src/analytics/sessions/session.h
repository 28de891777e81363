#pragma once

namespace analytics {

/// A stopwatch on the real clock. While it runs, its duration is the time so far.
class Session {
public:
    void Start();
    void Stop();
    bool HasStarted() const { return _hasStarted; }

    float DurationInSeconds() const;
    float DurationInMinutes() const { return DurationInSeconds() / 60; }
    /// Halves go to the even neighbour.
    int RoundedDurationInSeconds() const;

private:
    float _startTickInSeconds = 0;
    float _endTickInSeconds = 0;
    bool _hasStarted = false;
};

/// Times one stretch of something other than play.
class SessionHandler {
public:
    void Start() { _session.Start(); }
    void End() { _session.Stop(); }
    const Session& Measured() const { return _session; }

private:
    Session _session;
};

}  // namespace analytics
