#pragma once

#include <cstdint>

#include "app/features/feature.h"
#include "app/time/server_time.h"

namespace app {

/// How far the developers' tools push the server's clock.
struct ServerTimeOffset {
    static constexpr std::int64_t SECONDS_PER_DAY = 86400;
    static constexpr std::int64_t SECONDS_PER_HOUR = 3600;
    static constexpr std::int64_t SECONDS_PER_MINUTE = 60;

    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;

    static constexpr ServerTimeOffset Zero() { return {}; }

    constexpr std::int64_t TotalSeconds() const {
        return Days * SECONDS_PER_DAY + Hours * SECONDS_PER_HOUR + Minutes * SECONDS_PER_MINUTE + Seconds;
    }
    std::int32_t GetHashCode() const;
    bool operator==(const ServerTimeOffset&) const = default;
};

/// Keeps an offset between runs for the developers' tools. The clock itself does not read it.
class PrefsServerTimeOffset {
public:
    static ServerTimeOffset GetSavedOffset();
    static void SetDays(int days);
    static void SetHours(int hours);
    static void SetMinutes(int minutes);
    static void SetSeconds(int seconds);
};

/// The clock that days and events are measured by. The server's time is fetched at launch and carried on by the real
/// clock, so setting the device's does not move it. Until then, it is the device's plus the difference last seen, and a
/// failed fetch is tried again, ever less often, until one of this run succeeds.
class ServerTimeFeature : public Feature, public IFeaturePause {
public:
    static constexpr const char* LastFetchedTimeKey = "stf_last_fetch_time_key";
    static constexpr const char* ServerTimeFetchedTimeStampKey = "stf_servertime_fetched_timestamp_key";
    static constexpr int RequestLimit = 10;

    /// Allows the estimate from an earlier run.
    static inline bool OvServerDecouple = true;
    // For the developers' tools.
    static inline ServerTimeOffset ServerTimeNowOffset;
    static inline bool UseLocalTime = false;

    Ref<Service> serverTimeService;

    /// Unix seconds.
    static std::int64_t CurrentTime();
    /// Whether CurrentTime rests on a value from the server, of this run or an earlier one.
    static bool HasFetchedTimestamp();
    /// Only until a fetch of this run succeeds: an estimate from an earlier run may have drifted with the device's
    /// clock.
    static void RequestForServerTime();

    IFeature* Init(IContext* context) override;
    void OnPause() override { RequestForServerTime(); }

private:
    void OnServerTimeFetched(std::int64_t currentTime);
    static bool IsFetchedInThisRun() { return _fetchedTime > 0; }
    static Routine AskUntilFetched();

    /// 0 before the first fetch of this run, and -1 after too many failures.
    static inline std::int64_t _fetchedTime = 0;
    static inline double _realTimeOnServerTimeFetch = 0;
    static inline std::int64_t _savedLastFetchedTime = 0;
    static inline std::int64_t _savedServerTimeFetchedTimeStamp = 0;

    int _currentRequestCount = 0;
    engine::RoutineHandle _askingAgain;

    DESCRIBE(ServerTimeFeature, (Feature), serverTimeService)
};

}  // namespace app
