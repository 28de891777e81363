#pragma once

#include <optional>
#include <string>

#include "core/device/device_spy.h"
#include "core/runtime/promise.h"
#include "core/time/time_interval.h"

namespace core {

/// Asks the back end which country this device's address lies in, stores the answer and makes it
/// DeviceSpy::CountryISOString(). One lookup runs at a time, and all share one promise, which each new lookup resets:
/// subscribe after the call. A lookup stores its answer and delivers its promise whether or not anybody awaits it.
class DeviceSpy::GeoIP {
public:
    /// In seconds.
    static constexpr int DEFAULT_TIMEOUT = 30;
    static constexpr const char* CACHED = "DeviceSpy.GeoIP.Cached";
    static constexpr const char* FETCHED_AT = "DeviceSpy.GeoIP.FetchedAt";

    static std::optional<std::string> CachedValue();
    /// The earliest date when there never was an answer.
    static DateTime LastFetchedAt();
    /// In whole seconds.
    static TimeInterval TimeSinceLastFetched();
    static bool IsFetching();
    static bool HasFetched();
    /// Whether the device's country is the stored answer.
    static bool IsUsed();

    /// With a stored answer that is young enough, the promise has already succeeded with that code.
    static Promise<std::string> FetchIfStale(TimeInterval staleAfter, int timeout = DEFAULT_TIMEOUT);
    /// The promise's value is the whole reply. It is forgotten at once when offline or without a back end.
    static Promise<std::string> Fetch(int timeout = DEFAULT_TIMEOUT);
    /// A running lookup's promise is forgotten, and its handlers hear so inside this call.
    static void AbortFetch();
    /// Forgets the stored answer too.
    static void Reset();

private:
    friend class DeviceSpy;

    static void StaticInit();
};

}  // namespace core
